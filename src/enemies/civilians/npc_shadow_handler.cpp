/*
 * Switches a shadow target on at start, and off and on again whenever the health reports a
 * rebirth.
 */
#include "enemies/civilians/npc_shadow_handler.h"

#include "game/health/health.h"
#include "ui/shadows/shadow_target.h"

namespace enemies {

void NpcShadowHandler::Initialize() {
    _health.Reborn.Add(this, &NpcShadowHandler::ResetShadows);
    SetShadowActive(true);
}

void NpcShadowHandler::ResetShadows() {
    SetShadowActive(false);
    SetShadowActive(true);
}

void NpcShadowHandler::SetShadowActive(bool isActive) {
    // The target is optional; without one, all switching is a no-op.
    if (_config._shadowTarget) _config._shadowTarget->SetActive(isActive);
}

} // namespace enemies
