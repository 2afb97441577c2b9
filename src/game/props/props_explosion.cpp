/*
 * Looks up a blast's push multiplier by layer, and binds the behaviour that notes a hit on an
 * explosive prop.
 */
#include "game/props/props_explosion.h"

#include "player/explosions/explosiable_damageable.h"

namespace game {

ENGINE_REGISTER(PropsExplosionConfig)
ENGINE_REGISTER(PropsExplosionImpactConfig)
ENGINE_REGISTER(PropsExplosionComponentInstaller)

float PropsExplosionImpactConfig::GetMultiplier(int layer) const {
    const ImpactMultiplayer* entry = Find(layer);
    // A factor of 1 leaves the push of an unlisted layer unchanged.
    return entry ? entry->Multiplier : 1;
}

const PropsExplosionImpactConfig::ImpactMultiplayer* PropsExplosionImpactConfig::Find(int layer) const {
    for (const ImpactMultiplayer& entry : _impactMultipliers) {
        // The first match wins, so the order of the entries matters when their masks overlap.
        if (entry.LayerMask.Contains(layer & (Layers::COUNT - 1))) return &entry;
    }
    return nullptr;
}

void PropsExplosionComponentInstaller::InstallBindings(Container& container) {
    // Transient gives each PropsExplosion a model of its own, so one prop's IsDamaged never shows
    // on another.
    container.Bind<PropsExplosionModel>().WhenInjectedInto<PropsExplosion>().Transient();
    container.Bind<PropsExplosion>().AsInterfaces().With(_config).Eager();
}

void PropsExplosionComponentInstaller::Validate() const {
    PropsBehaviourInstaller::Validate();
    Require(_config, "_config must be set");
    Require(GetComponentInChildren<player::ExplosiableDamageable>(),
            "without an ExplosiableDamageable it never explodes");
}

} // namespace game
