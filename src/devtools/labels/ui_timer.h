#pragma once

#include "prelude.h"

namespace engine {
class Text;
}
namespace game {
class GameController;
}

namespace devtools {

/// Counts the game seconds of the current run.
class UITimer final : public Component {
public:
    static constexpr const char* SECONDS_STRING = " s";

    void Construct(game::GameController& gameController);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnGameActiveChanged(bool isActive);
    void UpdateText();

    Ref<Text> _text;
    Ref<game::GameController> _gameController;
    bool _isActive = false;
    /// Seconds since the run began.
    float _startTime = 0;

    ENGINE_COMPONENT(UITimer, (Component), (_text))
};

} // namespace devtools
