/*
 * Registers the crosshair asset and has its validation run the spring's own test that the scale
 * spring settles.
 */
#include "player/hud/ui_crosshair_config.h"

#include "engine/ui/graphics/sprite.h"

namespace player {

ENGINE_REGISTER(UICrosshairConfig)

void UICrosshairConfig::Validate() const {
    const auto& [stiffness, damping] = ScaleInfo.ScaleSpringData;
    Spring::Data{{stiffness, 1}, {damping, 1}}.RequireSettles();
}

} // namespace player
