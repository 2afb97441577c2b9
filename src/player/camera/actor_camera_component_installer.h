#pragma once

#include "prelude.h"

namespace player {

/// Binds the services that drive the actor's camera while the player aims.
class ActorCameraComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

    ENGINE_COMPONENT(ActorCameraComponentInstaller, (ComponentInstaller), ())
};

} // namespace player
