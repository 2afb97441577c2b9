/*
 * Groups three further installers under one scene component, so that their bindings arrive
 * together; it binds nothing of its own.
 */
#include "game/flow/main_scene_component_installer.h"

#include "analytics/game_additional_analytics_installer.h"
#include "foundation/effects/damage_effects_spawner.h"
#include "ui/post_effects/post_effects_controller.h"

namespace game {

ENGINE_REGISTER(MainSceneComponentInstaller)

void MainSceneComponentInstaller::InstallBindings(Container& container) {
    container.Install<analytics::GameAdditionalAnalyticsInstaller>();
    container.Install<ui::PostEffectsInstaller>();
    container.Install<foundation::EffectsSpawnerInstaller>();
}

} // namespace game
