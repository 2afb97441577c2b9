/*
 * Checks the environment of a level: the three distances must be above 0 in every case, while the
 * fog range and the sky material matter only when their switch is on.
 */
#include "game/levels/level_environment_configs.h"

#include "engine/render/material.h"

namespace game {

ENGINE_REGISTER(LevelEnvironmentConfigs)

void LevelEnvironmentConfigs::Validate() const {
    Require(_cameraConfig.FarClipPlane() > 0, "_farClipPlane must be above 0");
    Require(!_fog || _fogConfigs.End > _fogConfigs.Start, "the fog must end beyond its start");
    Require(_shadowsConfigData.BlobShadowsDistance() > 0, "_blobShadowsDistance must be above 0");
    Require(_hudConfig.EnemyHudMaxDistance() > 0, "_enemyHudMaxDistance must be above 0");
    Require(!_isSkyboxCustom || _skyboxMaterial, "a custom sky needs its _skyboxMaterial");
}

} // namespace game
