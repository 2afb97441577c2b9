#pragma once

#include "prelude.h"

namespace foundation {
class DamageEffectsSpawner;
} // namespace foundation

namespace game {
class Health;
} // namespace game

namespace player {
class DamageApplier;
class IDamageable;
struct Damage;
} // namespace player

namespace enemies {

class NPC;
class NpcConfig;
class NpcDamageable;

/// Plays a civilian's sound and effect when it is hit, and when it dies.
class NpcEffectsSpawner final : public Object, public IInitializable {
public:
    struct Config {
        /// Blows carry no true hit point, so their effect appears here.
        Ref<Transform> _hitEffectTransform;

        ENGINE_RECORD(Config, (_hitEffectTransform))
    };

    NpcEffectsSpawner(NPC& npc, NpcDamageable& damageable, NpcConfig& npcConfig,
                      foundation::DamageEffectsSpawner& damageEffectsSpawner, player::DamageApplier& damageApplier,
                      game::Health& health, const Config& config);

    void Initialize() override;

private:
    void OnDamageApplied(player::IDamageable& damageable, const player::Damage& damage);
    void OnDied();

    NPC& _npc;
    NpcDamageable& _damageable;
    NpcConfig& _npcConfig;
    foundation::DamageEffectsSpawner& _damageEffectsSpawner;
    player::DamageApplier& _damageApplier;
    game::Health& _health;
    Config _config;
};

} // namespace enemies
