/*
 * Hands a hit to each brush in list order, all with the same seed and pressure, unless this is a
 * preview.
 */
#include "foundation/effects/surface_decals_painter.h"

#include "engine/render/paintable_surface.h"

namespace foundation {

ENGINE_REGISTER(SurfaceDecalsPainter)

void SurfaceDecalsPainter::Paint(Vector3 position, Quaternion rotation, int seed) const {
    if (_preview) return;
    for (const Ref<DecalBrush>& brush : _paintDecals) brush->Paint(position, rotation, _pressure, seed);
}

} // namespace foundation
