/*
 * Declares the installer that hands the actor's components and controllers to the container.
 */
#pragma once

#include "prelude.h"

namespace player {

// Names are enough for the Ref members below, which spares those who include this header the
// camera and motion headers.
class ActorCamera;
class ArmsActorView;
class CameraMove;
class CameraPhysic;
class PlayerDamageable;
class PlayerPhysic;

/// Binds the ArmsActor with its views and movers.
class ActorComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    // InstallBindings binds each of these six and Validate demands it, so a new part belongs in
    // both.
    Ref<ArmsActorView> _view;
    Ref<PlayerPhysic> _playerPhysic;
    Ref<ActorCamera> _actorCamera;
    Ref<CameraMove> _cameraMove;
    Ref<CameraPhysic> _cameraPhysic;
    Ref<PlayerDamageable> _playerDamageable;

    ENGINE_COMPONENT(ActorComponentInstaller, (ComponentInstaller),
                     (_view, _playerPhysic, _actorCamera, _cameraMove, _cameraPhysic, _playerDamageable))
};

} // namespace player
