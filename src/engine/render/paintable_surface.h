#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

class SkinnedMeshRenderer;

/// Holds the marks painted on the skinned meshes at and beneath its object. Marks are kept in the bind pose, so they
/// move with the skin and need neither texture coordinates nor a texture for each instance.
class PaintableSurface : public Component {
public:
    static constexpr int MAX_MARKS = 8;

    /// Only a surface that is both enabled and activated takes paint.
    void Activate() { _isActivated = true; }
    void Deactivate() { _isActivated = false; }
    void Clear() { _paintedCount = 0; }

    /// Marks the visible skin nearest to the point, if it is within reach. A full surface loses its oldest mark.
    void Paint(Vector3 point, float reach, float radius, Color color);

    /// For each mark its centre and inverse radius, then its colour.
    std::span<const Vector4> Marks() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FindSkins();

    bool _isActivated = false;
    int _paintedCount = 0;
    std::array<Vector4, MAX_MARKS * 2> _marks;
    std::vector<Ref<SkinnedMeshRenderer>> _skins;

    ENGINE_COMPONENT(PaintableSurface, (Component), (_isActivated))
};

/// Paints a round, ragged mark on every paintable surface that it touches.
class DecalBrush : public Component {
public:
    /// The rotation looks into the surface. The pressure scales the opacity, and the seed varies the size.
    void Paint(Vector3 position, Quaternion rotation, float pressure = 1, int seed = 0) const;

private:
    Color _color{0.5f, 0.03f, 0.04f};
    float _radius = 0.08f;
    /// Metres that the brush reaches into the surface, since a hit shape only roughly follows the skin.
    float _depth = 0.1f;

    ENGINE_COMPONENT(DecalBrush, (Component), (_color, _radius, _depth))
};

} // namespace engine
