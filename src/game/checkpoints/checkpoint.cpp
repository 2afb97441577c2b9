/*
 * Switches the slots, the zombie counter and the spawners of one stop on and off together.
 * Construct has to hand over the counter and the controller before the stop can be switched on.
 * Switching on starts a routine that waits for the initialisation and then the delay; switching
 * off stops that routine and undoes whatever had taken effect. From the request to switch on until
 * the switch-off, the controller's signal is passed on as Completed.
 */
#include "game/checkpoints/checkpoint.h"

#include "engine/inject/context.h"
#include "game/checkpoints/checkpoint_component_installer.h"
#include "game/checkpoints/zombie_counter.h"
#include "game/segments/walking_points.h"
#include "game/slots/follow_point.h"
#include "game/slots/slots_controller.h"
#include "game/spawners/zombie_spawner.h"

namespace game {

ENGINE_REGISTER(Checkpoint)

void Checkpoint::Construct(PlayerSpawner& playerSpawner, ZombieCounter& zombieCounter,
                           CheckpointCompleteController& completeController) {
    _slotController->Init(playerSpawner);
    _zombieCounter = zombieCounter;
    _completeController = completeController;
}

void Checkpoint::Validate() const {
    Require(GetComponent<ObjectContext>() && GetComponent<CheckpointComponentInstaller>(),
            "a checkpoint needs an ObjectContext and a CheckpointComponentInstaller");
    Require(_movePlayerPointsParent && _firePlayerPoint && _slotController,
            "_movePlayerPointsParent, _firePlayerPoint and _slotController must be set");
    const auto slots = _slotController->GetComponentsInChildren<Slot>();
    const auto isAttacking = [](const Slot* slot) { return slot->Purpose() == Slot::ESlotPurpose::Attacking; };
    Require(std::ranges::any_of(slots, isAttacking), "without an Attacking slot nobody attacks");
}

void Checkpoint::SetActive(bool isActive) {
    if (isActive) {
        SwitchOn();
    } else {
        SwitchOff();
    }
}

void Checkpoint::MarkAsInitialized() {
    // Set before the event, so that a listener already finds the checkpoint initialised.
    _isInitialized = true;
    Initialized(*this);
}

void Checkpoint::OnCreate() {
    // Gathered once, so a spawner added below the checkpoint later is not switched with the
    // others.
    _zombieSpawners = GetComponentsInChildren<ZombieSpawner>();
    _playerPoints = WalkingPointsUnder(*_movePlayerPointsParent);
    // Added after the walking points, which makes the fire point the end of the way.
    _playerPoints.emplace_back(_firePlayerPoint->GetTransform());
}

void Checkpoint::OnDestroy() {
    // The controller is null if Construct never ran.
    if (_completeController) _completeController->ReadyToBeCompleted.Remove(this, &Checkpoint::OnCompleted);
}

// A second switch-on while one is pending would wake the wave twice; and a switch-off cancels a pending one, or a run
// that ended during the delay would wake its checkpoint behind the result screen.
void Checkpoint::SwitchOn() {
    if (_isActive || _activationRoutine) return;
    // Listening begins with the request, so a completion during the delay is heard too.
    _completeController->ReadyToBeCompleted.Add(this, &Checkpoint::OnCompleted);
    _activationRoutine = StartRoutine(LateSetActiveRoutine());
}

void Checkpoint::SwitchOff() {
    _activationRoutine.Stop();
    if (_completeController) _completeController->ReadyToBeCompleted.RemoveAll(this);
    // A switch-on that was still pending is cancelled silently: nothing was on yet, so
    // ActiveStateChanged is not raised.
    if (_isActive) ApplyActiveState(false);
}

Routine Checkpoint::LateSetActiveRoutine() {
    // The delay starts only after this wait, so the two add up: initialised after 2 seconds with a
    // delay of 3, the checkpoint wakes after 5.
    co_await WaitUntil([this] { return _isInitialized; });
    co_await Seconds(_activationDelay);
    ApplyActiveState(true);
}

void Checkpoint::ApplyActiveState(bool isActive) {
    // Set first, so that whatever the calls below set off already reads the new state from
    // IsActive.
    _isActive = isActive;
    _slotController->SetActive(isActive);
    _zombieCounter->SetActive(isActive);
    for (const Ref<ZombieSpawner>& spawner : _zombieSpawners) spawner->SetActive(isActive);
    // Raised last, when slots, counter and spawners have all been switched.
    ActiveStateChanged(isActive);
}

} // namespace game
