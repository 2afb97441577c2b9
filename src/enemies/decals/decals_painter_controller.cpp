/*
 * Listens to a zombie's Damaged event and paints a mark at the hit point when the zombie is still
 * alive and the damage type is among the configured ones. The installer supplies the painter,
 * surface and config from its own component.
 */
#include "enemies/decals/decals_painter_controller.h"

#include "enemies/decals/decals_painter_activator.h"
#include "enemies/decals/decals_painter_config.h"
#include "enemies/looks/zombie_visual_controller.h"
#include "enemies/zombie/zombie.h"
#include "engine/render/paintable_surface.h"
#include "foundation/effects/surface_decals_painter.h"

namespace enemies {

ENGINE_REGISTER(DecalsPainterComponentInstaller)

void DecalsPainterController::Initialize() { _zombie.Damaged.Add(this, &DecalsPainterController::OnDamaged); }

void DecalsPainterController::OnDamaged(Zombie& zombie, ZombiePart&, const player::Damage& damage) {
    // The painter is optional, and a killing blow leaves no mark if the zombie already counts as
    // dead here.
    if (!_decalsPainter || !zombie.IsAlive() || !HasFlag(_config.DamageType(), damage.Type)) return;
    // The negated normal points into the surface: a normal of (0, 0, 1) gives a projection along
    // (0, 0, -1).
    _decalsPainter->Paint(damage.HitPoint, Math::LookRotation(-damage.Normal), 0);
}

void DecalsPainterComponentInstaller::InstallBindings(Container& container) {
    container.Bind<DecalsPainterRemoteConfig>().Eager();
    container.Bind<DecalsPainterActivator>().AsInterfaces().With(_config, _paintable).Eager();
    container.Bind<DecalsPainterController>().AsInterfaces().With(_config, _decalsPainter).Eager();
}

} // namespace enemies
