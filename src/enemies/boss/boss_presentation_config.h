#pragma once

#include "enemies/zombie/zombie_id.h"

namespace enemies {

/// Which kinds of zombie are presented, and when a presentation counts as shown.
class BossPresentationConfig final : public Asset {
public:
    bool IsNeedToPresent(EZombieId id) const;
    /// It counts only once its boss has died, rather than when it starts.
    bool IsRepresentIfLose() const { return _isRepresentIfLose; }

private:
    std::vector<EZombieId> _zombieIds;
    bool _isRepresentIfLose = false;

    ENGINE_ASSET(BossPresentationConfig, (), (_zombieIds, _isRepresentIfLose))
};

/// The timing of a presentation, and how its curve is fitted to the camera and the boss.
class BossPresentationMovementConfig final : public Asset {
public:
    enum class EMovementType { BY_DURATION, BY_SPEED };
    ENGINE_NESTED_ENUM(EMovementType, BY_DURATION, BY_SPEED)

    /// One flight. What does not follow the whole path goes straight to its end.
    struct MovementData {
        EMovementType _movementType = EMovementType::BY_DURATION;
        float _movementDuration = 1;
        float _movementSpeed = 1;
        bool _isMoveByWholePath = true;
        bool _isRotateByWholePath = true;

        float GetMovementDuration(float pathLength) const;
        void Validate() const { Require(_movementSpeed > 0, "the speed must be above 0"); }

        ENGINE_RECORD(MovementData,
                      (_movementType, _movementDuration, _movementSpeed, _isMoveByWholePath, _isRotateByWholePath))
    };

    float DelayBeforeActivate() const { return _delayBeforeActivate; }
    float DelayBeforeMove() const { return _delayBeforeMove; }
    float DelayBeforeBack() const { return _delayBeforeBack; }
    float DelayBeforeDeactivate() const { return _delayBeforeDeactivate; }
    float GetMovementDuration(float pathLength) const { return _movementData.GetMovementDuration(pathLength); }
    bool IsMoveByWholePath() const { return _movementData._isMoveByWholePath; }
    bool IsRotateByWholePath() const { return _movementData._isRotateByWholePath; }
    float GetMovementBackDuration(float pathLength) const { return _movementBackData.GetMovementDuration(pathLength); }
    bool IsMoveBackByWholePath() const { return _movementBackData._isMoveByWholePath; }
    bool IsRotateBackByWholePath() const { return _movementBackData._isRotateByWholePath; }
    bool IsChangeYPositionForWholePath() const { return _isChangeYPositionForWholePath; }
    bool IsChangeFirstPointPositionAndRotation() const { return _isChangeFirstPointPositionAndRotation; }
    bool IsChangeLastPointRotation() const { return _isChangeLastPointRotation; }

private:
    float _delayBeforeActivate = 0;
    float _delayBeforeMove = 2.5f;
    float _delayBeforeBack = 2.5f;
    float _delayBeforeDeactivate = 0;
    MovementData _movementData;
    MovementData _movementBackData;
    bool _isChangeYPositionForWholePath = false;
    bool _isChangeFirstPointPositionAndRotation = false;
    bool _isChangeLastPointRotation = false;

    ENGINE_ASSET(BossPresentationMovementConfig, (),
                 (_delayBeforeActivate, _delayBeforeMove, _delayBeforeBack, _delayBeforeDeactivate, _movementData,
                  _movementBackData, _isChangeYPositionForWholePath, _isChangeFirstPointPositionAndRotation,
                  _isChangeLastPointRotation))
};

} // namespace enemies
