#include "player/controls/actor_aim_sniper_controller.h"

#include "player/controls/actor_aim_controller.h"
#include "player/shooting/sniper_shoot_controller.h"

namespace player {

ActorAimSniperController::ActorAimSniperController(ActorAimController& aimController,
                                                   SniperShootController& sniperShootController)
    : _aimController(aimController), _sniperShootController(sniperShootController) {}

void ActorAimSniperController::Initialize() {
    _sniperShootController.AimStateChanged.Add(this, &ActorAimSniperController::OnAimStateChanged);
}

void ActorAimSniperController::Dispose() { _sniperShootController.AimStateChanged.RemoveAll(this); }

void ActorAimSniperController::OnAimStateChanged(bool isActive) {
    if (_aimController.IsAiming() != isActive) _aimController.TryChangeAim();
}

} // namespace player
