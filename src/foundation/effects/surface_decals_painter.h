#pragma once

#include "prelude.h"

namespace engine {
class DecalBrush;
}

namespace foundation {

/// Paints one hit with each of its brushes.
class SurfaceDecalsPainter final : public Component {
public:
    void Paint(Vector3 position, Quaternion rotation, int seed) const;

private:
    std::vector<Ref<DecalBrush>> _paintDecals;
    float _pressure = 1;

    ENGINE_COMPONENT(SurfaceDecalsPainter, (Component), (_paintDecals, _pressure))
};

} // namespace foundation
