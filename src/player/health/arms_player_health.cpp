/*
 * Refills health when the actor becomes active, then restores it frame by frame while it is below
 * the maximum. A change in health starts the heal routine; full health, death or deactivation
 * stops it.
 */
#include "player/health/arms_player_health.h"

#include "foundation/routines/routines_runner.h"
#include "game/health/health.h"
#include "player/actor/arm_actor_active_controller.h"

namespace player {

ENGINE_REGISTER(ArmsActorHealthConfig)
ENGINE_REGISTER(ArmsActorHealthComponentInstaller)

ArmsPlayerHealth::ArmsPlayerHealth(const ArmsActorHealthConfig& config, game::Health& health,
                                   ArmActorActiveController& activeController,
                                   foundation::SceneRoutinesRunner& routinesRunner)
    : _config(config), _health(health), _activeController(activeController), _routinesRunner(routinesRunner) {}

void ArmsPlayerHealth::Initialize() {
    _activeController.ActiveChanged.Add(this, &ArmsPlayerHealth::OnActiveChanged);
    _health.AmountChanged.Add(this, &ArmsPlayerHealth::OnHealthAmountChanged);
    _health.Died.Add(this, &ArmsPlayerHealth::StopHealing);
}

void ArmsPlayerHealth::Dispose() {
    _activeController.ActiveChanged.RemoveAll(this);
    _health.AmountChanged.RemoveAll(this);
    _health.Died.RemoveAll(this);
}

void ArmsPlayerHealth::OnActiveChanged(bool isActive) {
    if (isActive) {
        _health.ResetData();
    } else {
        StopHealing();
    }
}

void ArmsPlayerHealth::OnHealthAmountChanged(float amount) {
    // Health can change outside a run too, and that must not start healing.
    if (!_activeController.IsActive()) return;
    // Compared loosely, because a sum of many small float steps may not land exactly on the
    // maximum.
    if (Math::Approximately(amount, _health.MaxAmount())) {
        StopHealing();
    } else if (!_healRoutine) {
        // Started just when the handle is empty; a second routine would double the rate.
        _healRoutine = _routinesRunner.StartRoutine(HealingRoutine());
    }
}

Routine ArmsPlayerHealth::HealingRoutine() {
    while (true) {
        // Waiting first keeps healing out of the AmountChanged call that started the routine. The
        // loop has no exit of its own and relies on StopHealing.
        co_await NextFrame();
        // Scaled by frame time: a rate of 0.2 over a frame of 0.05 seconds adds 0.01.
        _health.AddHeal(_config.RestoreRate() * Time::Delta());
    }
}

void ArmsActorHealthComponentInstaller::InstallBindings(Container& container) {
    container.Bind<ArmsPlayerHealth>().AsInterfaces().With(_config).Eager();
}

} // namespace player
