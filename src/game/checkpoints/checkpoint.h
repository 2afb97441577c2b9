#pragma once

#include "game/levels/level_wait.h"
#include "prelude.h"

namespace game {

class CheckpointCompleteController;
class FollowPoint;
class PlayerSpawner;
class SlotsController;
class ZombieCounter;
class ZombieSpawner;

/// A stop of a segment, where the player stands and fights one wave.
class Checkpoint final : public Component {
public:
    Event<Checkpoint&> Completed;
    Event<Checkpoint&> Initialized;
    Event<bool> ActiveStateChanged;

    void Construct(PlayerSpawner& playerSpawner, ZombieCounter& zombieCounter,
                   CheckpointCompleteController& completeController);
    void Validate() const override;

    /// The way here; the fire point is always the last.
    const std::vector<Ref<Transform>>& PlayerPoints() const { return _playerPoints; }
    FollowPoint& FirePlayerPosition() const { return *_firePlayerPoint; }
    ZombieCounter& GetZombieCounter() const { return *_zombieCounter; }
    SlotsController& GetSlotsController() const { return *_slotController; }
    Transform& Root() const { return GetTransform(); }
    /// Its placed zombies and civilians exist.
    bool IsInitialized() const { return _isInitialized; }
    bool IsActive() const { return _isActive; }

    /// Switching on takes effect once the checkpoint is initialised and its delay has passed; switching off, at once.
    void SetActive(bool isActive);
    void MarkAsInitialized();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void SwitchOn();
    void SwitchOff();
    Routine LateSetActiveRoutine();
    void ApplyActiveState(bool isActive);
    void OnCompleted() { Completed(*this); }

    Ref<Transform> _movePlayerPointsParent;
    Ref<FollowPoint> _firePlayerPoint;
    Ref<SlotsController> _slotController;
    /// Counted from the moment the player sets off, not from the arrival.
    LevelWait _activationDelay = 0;

    Ref<ZombieCounter> _zombieCounter;
    Ref<CheckpointCompleteController> _completeController;
    std::vector<Ref<ZombieSpawner>> _zombieSpawners;
    std::vector<Ref<Transform>> _playerPoints;
    RoutineHandle _activationRoutine;
    bool _isInitialized = false;
    bool _isActive = false;

    ENGINE_COMPONENT(Checkpoint, (Component),
                     (_movePlayerPointsParent, _firePlayerPoint, _slotController, _activationDelay))
};

} // namespace game
