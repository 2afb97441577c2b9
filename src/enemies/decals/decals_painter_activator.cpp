/*
 * Switches a zombie's paintable surface on or off at start, then follows the zombie's materials:
 * the surface is active from their spawning until their despawning.
 */
#include "enemies/decals/decals_painter_activator.h"

#include "enemies/decals/decals_painter_config.h"
#include "enemies/looks/zombie_visual_controller.h"
#include "engine/render/paintable_surface.h"
#include "foundation/device/device_power_detector.h"

namespace enemies {

void DecalsPainterActivator::Initialize() {
    _paintable.SetEnabled(IsNeedActivate());
    // With painting off, no events are subscribed to, so the surface is never activated from here.
    if (!_paintable.IsEnabled()) return;
    _zombieVisualController.MaterialsSpawned.Add(this, &DecalsPainterActivator::OnMaterialsSpawned);
    _zombieVisualController.MaterialsDespawned.Add(this, &DecalsPainterActivator::OnMaterialsDespawned);
}

bool DecalsPainterActivator::IsNeedActivate() const {
    return foundation::DevicePowerDetector::Reaches(_config.MinDevicePowerToActivate()) &&
           _remoteConfig.DecalsPainterEnabled();
}

void DecalsPainterActivator::OnMaterialsSpawned() { _paintable.Activate(); }

void DecalsPainterActivator::OnMaterialsDespawned() {
    // The paint is cleared while the surface is still active, ahead of the deactivation.
    _paintable.Clear();
    _paintable.Deactivate();
}

} // namespace enemies
