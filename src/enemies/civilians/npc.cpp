/*
 * Ties a civilian to its health: it stores the injected services, passes the death on and resets
 * the health on request.
 */
#include "enemies/civilians/npc.h"

#include "enemies/civilians/npc_damageable.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/health/health.h"

namespace enemies {

ENGINE_REGISTER(NPC)

void NPC::Construct(NpcDamageable& damageable, game::Health& health) {
    _damageable = damageable;
    _health = health;
    // The health's event names nobody; this one adds which civilian died.
    health.Died.Add(this, [this] { Died(*this); });
}

void NPC::Validate() const {
    // Construct takes a Health, which has to come from such an installer.
    Require(GetComponent<game::HealthComponentInstaller>(), "a civilian needs a HealthComponentInstaller");
}

void NPC::ResetHealth() { _health->ResetData(); }

} // namespace enemies
