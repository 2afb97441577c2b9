#pragma once

#include "enemies/civilians/npc_effects_spawner.h"
#include "enemies/civilians/npc_shadow_handler.h"

namespace enemies {

/// Holds a civilian's health.
class NpcHealth final : public Object {
public:
    explicit NpcHealth(game::Health& health) : _health(health) {}

    game::Health& GetHealth() const { return _health; }

private:
    game::Health& _health;
};

/// Makes the services of one civilian, whose health another installer binds.
class NpcComponentInstaller final : public ComponentInstaller {
    void InstallBindings(Container& container) override;
    void Validate() const override;

    Ref<NPC> _npc;
    Ref<NpcDamageable> _npcDamageable;
    /// Not read: the shadow registers itself, so no handler is bound.
    NpcShadowHandler::Config _shadowConfig;
    NpcEffectsSpawner::Config _effectsSpawnerConfig;
    Ref<NpcConfig> _npcConfig;

    ENGINE_COMPONENT(NpcComponentInstaller, (ComponentInstaller),
                     (_npc, _npcDamageable, _shadowConfig, _effectsSpawnerConfig, _npcConfig))
};

} // namespace enemies
