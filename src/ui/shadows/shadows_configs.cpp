/*
 * Registers the shadow settings assets and checks the values that the presenter and controller use
 * without testing them again, such as DefaultShadowConfig.
 */
#include "ui/shadows/shadows_configs.h"

#include "ui/shadows/base_shadow_view.h"

namespace ui {

ENGINE_REGISTER(ShadowConfig)
ENGINE_REGISTER(ShadowsConfigs)

void ShadowConfig::Validate() const {
    Require(MaxFromFloorDistance > 0, "no shadow shows unless MaxFromFloorDistance is above 0");
}

void ShadowsConfigs::Validate() const {
    Require(DefaultShadowConfig && ShadowViewTemplate, "DefaultShadowConfig or ShadowViewTemplate is missing");
}

} // namespace ui
