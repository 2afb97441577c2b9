/*
 * Declares a HUD component that counts the dead at one checkpoint at a time. Its handlers narrow
 * down from level segment to checkpoint to zombie count, and the label combines the latest count
 * with a stored total.
 */
#pragma once

#include "engine/tween/ease.h"
#include "prelude.h"

namespace engine {
class Text;
} // namespace engine

namespace game {
class Checkpoint;
class LevelSegment;
class LevelsController;
} // namespace game

namespace ui {

/// Shows how many of the current checkpoint's zombies are dead, with a pulse for each kill.
class UICheckpointEnemiesCounter final : public Component {
public:
    void Construct(game::LevelsController& levelsController);
    void Validate() const override;

private:
    void OnStart() override;
    void OnSegmentLoaded(game::LevelSegment& segment);
    void OnSegmentUnloaded(game::LevelSegment& segment);
    void OnCheckpointChanged(game::Checkpoint& checkpoint);
    void StopFollowingCheckpoint();
    void OnActiveStateChanged(bool isActive);
    void OnLeftCountChanged(int leftCount);
    void SetText(int leftCount);

    Ref<Transform> _amountContainer;
    Ref<Text> _amountText;
    float _durationIn = 0.5f;
    float _durationOut = 0.5f;
    Ease _easeIn = Ease::InBack;
    Ease _easeOut = Ease::InOutQuad;
    // Scale of the container at the top of the pulse. The way back ends at 1, so the container
    // should rest at a scale of 1.
    float _fontSizeScaleFactor = 1.2f;

    Ref<game::LevelsController> _levelsController;
    // Null while no checkpoint is followed.
    Ref<game::Checkpoint> _currentCheckpoint;
    // Zombies left when a checkpoint last turned active, not a live count.
    int _maxEnemiesCount = 0;

    ENGINE_COMPONENT(UICheckpointEnemiesCounter, (Component),
                     (_amountContainer, _amountText, _durationIn, _durationOut, _easeIn, _easeOut,
                      _fontSizeScaleFactor))
};

} // namespace ui
