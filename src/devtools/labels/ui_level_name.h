/*
 * Declares a label that follows the level segment loaded last, through events of the controller
 * handed to Construct.
 */
#pragma once

#include "prelude.h"

namespace engine {
class Text;
}
namespace game {
class LevelSegment;
class LevelsController;
} // namespace game

namespace devtools {

/// Names the loaded level segment and its current checkpoint, counted from 1.
class UILevelName final : public Component {
public:
    static constexpr std::string_view CLONE = "(Clone)";

    // Has to run before OnCreate, which uses the controller at once.
    void Construct(game::LevelsController& levelsController);

private:
    void OnCreate() override;
    void OnLevelSegmentLoaded(game::LevelSegment& segment);
    void OnLevelSegmentUnloaded(game::LevelSegment& segment);
    void OnCheckpointChanged();
    void UpdateText(const game::LevelSegment& segment, int index);

    Ref<Text> _text;
    Ref<game::LevelsController> _levelsController;
    // Null before the first load and after this same segment unloads; checkpoint changes are then
    // ignored.
    Ref<game::LevelSegment> _currentLevelSegment;

    ENGINE_COMPONENT(UILevelName, (Component), (_text))
};

} // namespace devtools
