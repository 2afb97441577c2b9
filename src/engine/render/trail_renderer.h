#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// A ribbon along the way its object has come, narrowing and fading with age. Its texture's top is at the object.
class TrailRenderer : public Renderer {
public:
    /// Call after a jump that should leave no line. Disabling does it too.
    void Clear() { _points.clear(); }

    void Collect(DrawQueue& queue) override;

private:
    struct Point {
        Vector3 position;
        float time;
    };

    void OnDisable() override;
    void OnLateUpdate() override;

    /// Seconds that a point of the ribbon lasts.
    float _time = 0.5f;
    float _width = 0.1f;
    /// Metres between points.
    float _spacing = 0.1f;
    /// Oldest first; the last follows the object.
    std::vector<Point> _points;

    ENGINE_COMPONENT(TrailRenderer, (Renderer), (_time, _width, _spacing))
};

} // namespace engine
