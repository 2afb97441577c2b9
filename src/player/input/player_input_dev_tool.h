#pragma once

#include "prelude.h"

namespace devtools {
class DevToolController;
} // namespace devtools

namespace player {

struct PlayerInputModel;

/// The developer panel's slider for the look sensitivity.
class PlayerInputDevTool final : public Object, public IInitializable, public IDisposable {
public:
    PlayerInputDevTool(devtools::DevToolController* devToolController, PlayerInputModel& playerInputModel);

    void Initialize() override;
    void Dispose() override;

private:
    void OnGUIHandler();

    Ref<devtools::DevToolController> _devToolController;
    PlayerInputModel& _playerInputModel;
};

} // namespace player
