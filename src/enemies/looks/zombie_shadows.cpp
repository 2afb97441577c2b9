/*
 * Switches a zombie's blob shadows on its events: one class swaps a walking and a crawling shadow
 * and hides both at death, the other turns a single shadow on and off.
 */
#include "enemies/looks/zombie_shadows.h"

#include "enemies/zombie/zombie.h"
#include "ui/shadows/shadow_target.h"

namespace enemies {

ENGINE_REGISTER(ZombieFakeShadowHandler)

void ZombieFakeShadowHandler::Construct(Zombie& zombie) {
    zombie.Reborn.Add(this, [this] { SetCrawlShadowActive(false); });
    zombie.Fell.Add(this, [this] { SetCrawlShadowActive(true); });
    zombie.Died.Add(this, &ZombieFakeShadowHandler::DisableAll);
}

void ZombieFakeShadowHandler::DisableAll() {
    _walkShadow->SetActive(false);
    _crawlShadow->SetActive(false);
}

void ZombieFakeShadowHandler::SetCrawlShadowActive(bool isActive) {
    // Set as opposites, so one shadow shows at a time until DisableAll hides both.
    _walkShadow->SetActive(!isActive);
    _crawlShadow->SetActive(isActive);
}

void EnemyShadowController::Initialize() {
    _zombie.Reborn.Add(this, [this] { _shadowTarget.SetActive(true); });
    _zombie.Died.Add(this, [this] { _shadowTarget.SetActive(false); });
}

} // namespace enemies
