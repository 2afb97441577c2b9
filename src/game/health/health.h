#pragma once

#include "prelude.h"

namespace game {

/// How much a Health can take.
struct HealthConfig {
    float MaxAmount() const { return _maxAmount; }
    void Validate() const { Require(_maxAmount > 0, "_maxAmount must be above 0"); }

    float _maxAmount = 5;

    ENGINE_RECORD(HealthConfig, (_maxAmount))
};

/// The state of one Health.
struct HealthModel final : Object {
    bool IsDied = false;
    float CurrentAmount = 0;
    float MaxAmount = 0;
};

/// The hit points of the player or of a civilian. The dead take neither damage nor healing.
class Health final : public Object, public IInitializable {
public:
    Event<float> AmountChanged;
    /// The amount that is left, and the damage that was asked for; also raised when nothing changed.
    Event<float, float> Damaged;
    /// The amount now, and the healing that was asked for.
    Event<float, float> Healed;
    Event<> Died;
    Event<> Reborn;

    Health(const HealthConfig& config, HealthModel& model) : _config(config), _model(model) {}

    void Initialize() override { ResetData(); }

    float MaxAmount() const { return _model.MaxAmount; }
    float CurrentAmount() const { return _model.CurrentAmount; }
    bool IsDied() const { return _model.IsDied; }

    /// Full and alive.
    void ResetData();
    void AddDamage(float damage);
    void AddHeal(float amount);

private:
    void SetAmount(float value);

    HealthConfig _config;
    HealthModel& _model;
};

/// Binds a Health in its owner's context.
class HealthComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    HealthConfig _config;

    ENGINE_COMPONENT(HealthComponentInstaller, (ComponentInstaller), (_config))
};

} // namespace game
