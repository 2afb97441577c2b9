/*
 * Declares the player's regeneration: a config asset holds the rate, an installer component passes
 * it to the container, and ArmsPlayerHealth does the healing. Its event subscriptions last from
 * Initialize to Dispose.
 */
#pragma once

#include "prelude.h"

namespace foundation {
class SceneRoutinesRunner;
} // namespace foundation

namespace game {
class Health;
} // namespace game

namespace player {

class ArmActorActiveController;

class ArmsActorHealthConfig final : public Asset {
public:
    /// Health a second.
    float RestoreRate() const { return _restoreRate; }

    // Zero is allowed and turns regeneration off; a negative rate would pass negative amounts to
    // AddHeal.
    void Validate() const override { Require(_restoreRate >= 0, "_restoreRate must not be negative"); }

private:
    float _restoreRate = 0.2f;

    ENGINE_ASSET(ArmsActorHealthConfig, (), (_restoreRate))
};

/// Fills the player's health when a run starts, and regenerates it during the run.
class ArmsPlayerHealth final : public Object, public IInitializable, public IDisposable {
public:
    ArmsPlayerHealth(const ArmsActorHealthConfig& config, game::Health& health,
                     ArmActorActiveController& activeController, foundation::SceneRoutinesRunner& routinesRunner);

    void Initialize() override;
    void Dispose() override;

private:
    void OnActiveChanged(bool isActive);
    void OnHealthAmountChanged(float amount);
    // Also called with no routine running, as when a run ends at full health.
    void StopHealing() { _healRoutine.Stop(); }
    Routine HealingRoutine();

    // Held by reference, like the services below, so they must outlive this object.
    const ArmsActorHealthConfig& _config;
    game::Health& _health;
    ArmActorActiveController& _activeController;
    foundation::SceneRoutinesRunner& _routinesRunner;
    // Tests true while healing is under way, which is how OnHealthAmountChanged keeps to one
    // routine.
    RoutineHandle _healRoutine;
};

// Creates the healer eagerly, since it is bound by its interfaces and works through events alone.
class ArmsActorHealthComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override { Require(_config, "_config is missing"); }

private:
    Ref<ArmsActorHealthConfig> _config;

    ENGINE_COMPONENT(ArmsActorHealthComponentInstaller, (ComponentInstaller), (_config))
};

} // namespace player
