/*
 * Declares the component that carries the settings for the player's guns, camera shake and sniper
 * shooting into the container.
 */
#pragma once

#include "player/camera/player_camera_shaker_by_explosions.h"
#include "player/loadout/player_guns_controller.h"

namespace player {

// Declaring it is enough for a Ref, while the two Config members are nested types held by value
// and need their full headers.
class SniperShootConfig;

/// Binds the player's controls and guns, in the actor's context.
class PlayerComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    PlayerGunsController::Config _gunsConfig;
    PlayerCameraShakerByExplosions::Config _cameraShakerByExplosionsConfig;
    Ref<SniperShootConfig> _sniperShootConfig;

    ENGINE_COMPONENT(PlayerComponentInstaller, (ComponentInstaller),
                     (_gunsConfig, _cameraShakerByExplosionsConfig, _sniperShootConfig))
};

} // namespace player
