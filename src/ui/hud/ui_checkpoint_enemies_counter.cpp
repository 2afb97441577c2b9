/*
 * Keeps a label of dead and total zombies in step with the current checkpoint. Control passes down
 * a chain of subscriptions: the levels controller announces a segment, the segment its checkpoint,
 * and the checkpoint its active state and the number of zombies left. Turning active fixes the
 * total, and each later count plays a pulse that changes the text. One checkpoint is followed at a
 * time, so the old one is let go before another is taken.
 */
#include "ui/hud/ui_checkpoint_enemies_counter.h"

#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"
#include "game/checkpoints/checkpoint.h"
#include "game/checkpoints/zombie_counter.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"

namespace ui {

ENGINE_REGISTER(UICheckpointEnemiesCounter)

void UICheckpointEnemiesCounter::Construct(game::LevelsController& levelsController) {
    _levelsController = levelsController;
}

void UICheckpointEnemiesCounter::Validate() const {
    Require(_amountContainer && _amountText, "_amountContainer or _amountText is missing");
}

void UICheckpointEnemiesCounter::OnStart() {
    _levelsController->LevelSegmentLoaded.Add(this, &UICheckpointEnemiesCounter::OnSegmentLoaded);
    _levelsController->LevelSegmentUnloaded.Add(this, &UICheckpointEnemiesCounter::OnSegmentUnloaded);
}

void UICheckpointEnemiesCounter::OnSegmentLoaded(game::LevelSegment& segment) {
    segment.CheckpointChanged.Add(this, &UICheckpointEnemiesCounter::OnCheckpointChanged);
    // A segment that already has a checkpoint is taken up at once rather than at its next change.
    if (const auto checkpoint = segment.CurrentCheckpoint()) OnCheckpointChanged(*checkpoint);
}

void UICheckpointEnemiesCounter::OnSegmentUnloaded(game::LevelSegment& segment) {
    segment.CheckpointChanged.RemoveAll(this);
    StopFollowingCheckpoint();
}

void UICheckpointEnemiesCounter::OnCheckpointChanged(game::Checkpoint& checkpoint) {
    StopFollowingCheckpoint();
    // Must be set before OnActiveStateChanged is called below, which reads the count through this
    // field. For an inactive checkpoint that call leaves the total as it was.
    _currentCheckpoint = checkpoint;
    checkpoint.GetZombieCounter().LeftCountChanged.Add(this, &UICheckpointEnemiesCounter::OnLeftCountChanged);
    checkpoint.ActiveStateChanged.Add(this, &UICheckpointEnemiesCounter::OnActiveStateChanged);
    OnActiveStateChanged(checkpoint.IsActive());
}

void UICheckpointEnemiesCounter::StopFollowingCheckpoint() {
    if (!_currentCheckpoint) return;
    _currentCheckpoint->GetZombieCounter().LeftCountChanged.RemoveAll(this);
    _currentCheckpoint->ActiveStateChanged.RemoveAll(this);
    _currentCheckpoint = nullptr;
}

void UICheckpointEnemiesCounter::OnActiveStateChanged(bool isActive) {
    if (!isActive) return;
    // The zombies left at activation become the total: with 5 left, the label starts at 0/5.
    _maxEnemiesCount = _currentCheckpoint->GetZombieCounter().LeftZombies();
    SetText(_maxEnemiesCount);
}

// A checkpoint announces its count before it turns active, so the total is only read at the top of the pulse.
void UICheckpointEnemiesCounter::OnLeftCountChanged(int leftCount) {
    // Kills in quick succession drop the running pulse along with its pending text, so the newest
    // count wins and the next pulse grows from the present scale.
    Tween::Kill(this);
    Tween::Sequence(this)
        .Append(Tween::Scale(_amountContainer, _fontSizeScaleFactor, _durationIn).Ease(_easeIn))
        .AppendCallback([this, leftCount] { SetText(leftCount); })
        .Append(Tween::Scale(_amountContainer, 1, _durationOut).Ease(_easeOut));
}

void UICheckpointEnemiesCounter::SetText(int leftCount) {
    // With a total of 5 and 3 left, 5 - 3 = 2 gives "2/5".
    _amountText->SetText(Format("{0}/{1}", _maxEnemiesCount - leftCount, _maxEnemiesCount));
}

} // namespace ui
