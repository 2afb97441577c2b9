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
    /// A preview leaves no mark.
    bool _preview = false;
    /// Marks are blended in the order in which they come, so nothing weighs this.
    int _priority = 0;
    float _pressure = 1;

    ENGINE_COMPONENT(SurfaceDecalsPainter, (Component), (_paintDecals, _preview, _priority, _pressure))
};

} // namespace foundation
