/*
 * Listens for explosions from Initialize to Dispose and passes each one to the camera's springs as
 * a shake, whose strength is the curve's value at the player's distance times the explosion's
 * impact force.
 */
#include "player/camera/player_camera_shaker_by_explosions.h"

#include "player/actor/arms_actor.h"
#include "player/camera/camera_physic.h"
#include "player/explosions/base_explosion_config.h"
#include "player/explosions/explosions_system.h"

namespace player {

void PlayerCameraShakerByExplosions::Config::Validate() const {
    // Only the value at 2 m is sampled; the shape of the rest of the curve is left to the config.
    Require(GetScale(2) > 0, "the shake must reach further than 2 m, or no explosion is ever felt");
}

void PlayerCameraShakerByExplosions::Installer::InstallBindings(Container& container) {
    // The config is given here by hand, while the other constructor arguments come from the
    // container.
    container.Bind<PlayerCameraShakerByExplosions>().AsInterfaces().With(_config).Eager();
}

PlayerCameraShakerByExplosions::PlayerCameraShakerByExplosions(const Config& config, ArmsActor& armsActor,
                                                               CameraPhysic& cameraPhysic,
                                                               ExplosionsSystem& explosionsSystem)
    : _config(config), _armsActor(armsActor), _cameraPhysic(cameraPhysic), _explosionsSystem(explosionsSystem) {}

void PlayerCameraShakerByExplosions::Initialize() {
    _explosionsSystem.Exploded.Add(this, &PlayerCameraShakerByExplosions::OnExploded);
}

void PlayerCameraShakerByExplosions::Dispose() { _explosionsSystem.Exploded.RemoveAll(this); }

void PlayerCameraShakerByExplosions::OnExploded(const BaseExplosionConfig& explosion, Vector3 position) {
    // Measured from the actor's feet and not from the camera, so a borrowed camera does not change
    // how strong the shake is.
    const float distance = Math::Distance(_armsActor.Position(), position);
    // A scale of 0.25 and a force of 8 add a shake of 2.
    _cameraPhysic.AddExplosionShake(_config.GetScale(distance) * explosion.ImpactForce());
}

} // namespace player
