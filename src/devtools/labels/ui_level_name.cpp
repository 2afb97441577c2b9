/*
 * Shows in _text which level segment is loaded and the checkpoint it has reached. The events of
 * LevelsController tell of segments coming and going, and a loaded segment is listened to for
 * checkpoint changes until it unloads. If several are loaded, the latest one is shown.
 */
#include "devtools/labels/ui_level_name.h"

#include "engine/core/format.h"
#include "engine/ui/text/text.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"

namespace devtools {

ENGINE_REGISTER(UILevelName)

void UILevelName::Construct(game::LevelsController& levelsController) { _levelsController = levelsController; }

void UILevelName::OnCreate() {
    _levelsController->LevelSegmentLoaded.Add(this, &UILevelName::OnLevelSegmentLoaded);
    _levelsController->LevelSegmentUnloaded.Add(this, &UILevelName::OnLevelSegmentUnloaded);
}

void UILevelName::OnLevelSegmentLoaded(game::LevelSegment& segment) {
    _currentLevelSegment = segment;
    UpdateText(segment, 0);
    segment.CheckpointChanged.Add(this, &UILevelName::OnCheckpointChanged);
}

void UILevelName::OnLevelSegmentUnloaded(game::LevelSegment& segment) {
    // When a new segment loads before the old one unloads, the old one's unloading must not clear
    // the new reference.
    if (_currentLevelSegment.Get() == &segment) _currentLevelSegment = nullptr;
    segment.CheckpointChanged.Remove(this, &UILevelName::OnCheckpointChanged);
}

void UILevelName::OnCheckpointChanged() {
    if (_currentLevelSegment) UpdateText(*_currentLevelSegment, _currentLevelSegment->CurrentCheckpointIndex());
}

void UILevelName::UpdateText(const game::LevelSegment& segment, int index) {
    // A segment named Cave(Clone) at index 0 reads Cave(1).
    _text->SetText(fmt::format("{}({})", Replace(segment.Name(), CLONE, ""), index + 1));
}

} // namespace devtools
