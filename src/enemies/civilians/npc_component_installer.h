#pragma once

#include "enemies/civilians/npc_effects_spawner.h"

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
    NpcEffectsSpawner::Config _effectsSpawnerConfig;
    Ref<NpcConfig> _npcConfig;

    ENGINE_COMPONENT(NpcComponentInstaller, (ComponentInstaller),
                     (_npc, _npcDamageable, _effectsSpawnerConfig, _npcConfig))
};

} // namespace enemies
