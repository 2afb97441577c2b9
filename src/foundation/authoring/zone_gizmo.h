#pragma once

#include "prelude.h"

namespace foundation {

/// Marks a sphere or a box of a level, and tells its size less a little padding.
class ZoneGizmo final : public Component {
public:
    enum class ZoneType { Sphere, Cube };
    ENGINE_NESTED_ENUM(ZoneType, Sphere, Cube)

    static constexpr float PADDING = 0.1f;

    /// Hides Component::Type.
    ZoneType Type() const { return _zoneType; }
    float Radius() const { return Size().x; }
    Vector3 Size() const { return (_zoneType == ZoneType::Cube ? _size : Vector3(_radius)) - PADDING; }
    /// Keeps the zone's own alpha.
    void SetColor(Color color) { _color = color.WithAlpha(_color.a); }

private:
    Color _color;
    ZoneType _zoneType = ZoneType::Sphere;
    float _radius = 1;
    Vector3 _size{1};
    bool _isDrawing = true;

    ENGINE_COMPONENT(ZoneGizmo, (Component), (_color, _zoneType, _radius, _size, _isDrawing))
};

} // namespace foundation
