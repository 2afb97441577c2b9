/*
 * Checks the asset of marker settings and hands out the marker's template as a reference, which
 * relies on the template that Validate asks for.
 */
#include "enemies/markers/enemies_huds_targets_config.h"

#include "enemies/markers/ui_enemy_hud_target_view.h"

namespace enemies {

ENGINE_REGISTER(EnemiesHudsTargetsConfig)

const UIEnemyHudTargetView& EnemiesHudsTargetsConfig::HudTargetViewTemplate() const { return *_hudTargetViewTemplate; }

void EnemiesHudsTargetsConfig::Validate() const {
    Require(_hudTargetViewTemplate, "the marker's template is missing");
    Require(_maxDistanceFromCenter > 0, "at a distance of 0 all markers sit on the crosshair");
}

} // namespace enemies
