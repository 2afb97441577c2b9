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
    if (!isActive) {
        // Never refused: the scope may come down after the actor has set off, and the walk must not stay zoomed in.
        _aimController.ChangeAiming(false);
    } else if (!_aimController.IsAiming()) {
        _aimController.TryChangeAim();
    }
}

} // namespace player
