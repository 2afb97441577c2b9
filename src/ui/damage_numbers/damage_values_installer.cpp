/*
 * Wires the damage numbers together inside a sub-container, of which the outer container binds
 * only the controller. There the summarizer feeds the controller, the controller feeds the view,
 * and the view takes its numbers from the spawner, whose event tells the despawner what to give
 * back later.
 */
#include "ui/damage_numbers/damage_values_installer.h"

#include "player/damage/damage_summarizer.h"
#include "ui/damage_numbers/damage_value_view_config.h"
#include "ui/damage_numbers/damage_values_behavior_config.h"
#include "ui/damage_numbers/damage_values_controller.h"
#include "ui/damage_numbers/damage_values_views_spawner.h"
#include "ui/damage_numbers/ui_damage_value_view.h"
#include "ui/damage_numbers/ui_damage_values_view.h"

namespace ui {

void DamageValuesInstaller::Config::Validate() const {
    Require(ViewTemplate && ItemViewTemplate && ViewConfig && ExplosionConfig,
            "the numbers need both templates and both configs");
}

void DamageValuesInstaller::InstallBindings(Container& container) {
    // The lambda reads _config through this, so the installer must still exist when the container
    // runs it.
    container.Bind<DamageValuesController>().FromSubContainer([this](Container& own) { Bind(own); }).Eager();
}

void DamageValuesInstaller::Bind(Container& container) const {
    container.Bind<DamageValuesController>().AsInterfacesAndSelf().Eager();
    container.Bind<player::DamageSummarizer>()
        .AsInterfacesAndSelf()
        .With(_config.SummarizeConfig, _config.DamageLayerMask)
        .Eager();
    container.BindInstance(_config);
    container.Bind<DamageValuesViewsSpawner>().Eager();
    // The spawner does not know the despawner; they meet only through the Spawned event, so the
    // despawner has to be there before the first number is spawned.
    container.Bind<DamageValuesViewsDespawner>().AsInterfaces().Eager();
    container.Bind<UIDamageValuesView>().FromTemplate(_config.ViewTemplate, _config.ViewParentGroup).Eager();
}

} // namespace ui
