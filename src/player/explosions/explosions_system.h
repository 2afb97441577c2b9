#pragma once

#include "player/damage/damageable.h"

namespace player {

class BaseExplosionConfig;
class DamageApplier;
class ExplosiableDamageable;

/// Sets off explosives as soon as the hit that dooms them is planned, which makes explosions chain.
class ExplosionsSystem final : public Object, public IInitializable, public IDisposable {
public:
    /// With the explosion's position.
    Event<const BaseExplosionConfig&, Vector3> Exploded;

    explicit ExplosionsSystem(DamageApplier& damageApplier) : _damageApplier(damageApplier) {}

    void Initialize() override;
    void Dispose() override;

private:
    void OnDamagePlanned(IDamageable& damageable, const Damage& damage);
    Ref<ExplosiableDamageable> FindExplosive(IDamageable& damageable) const;

    DamageApplier& _damageApplier;
};

class ExplosionsInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace player
