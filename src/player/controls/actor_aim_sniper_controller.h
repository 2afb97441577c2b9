/*
 * Ties the aiming state to the sniper's scope: between Initialize and Dispose it listens to the
 * scope's state event and turns each change into a request to the aim controller.
 */
#pragma once

#include "prelude.h"

namespace player {

class ActorAimController;
class SniperShootController;

/// Makes aiming follow the sniper's scope.
class ActorAimSniperController final : public Object, public IInitializable, public IDisposable {
public:
    ActorAimSniperController(ActorAimController& aimController, SniperShootController& sniperShootController);

    void Initialize() override;
    void Dispose() override;

private:
    void OnAimStateChanged(bool isActive);

    ActorAimController& _aimController;
    SniperShootController& _sniperShootController;
};

} // namespace player
