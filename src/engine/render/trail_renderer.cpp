/*
 * Records where the object has been and draws it as a strip of quads turned towards the eye.
 * OnLateUpdate adds and drops points, and Collect reads them to build the strip, which needs at
 * least two.
 */
#include "engine/render/trail_renderer.h"

#include "engine/assets/register.h"
#include "engine/core/time.h"
#include "engine/render/draw_queue.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

ENGINE_REGISTER(TrailRenderer)

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

// The last point moves with the object until it is _spacing from the one before; the next update
// then leaves it there and adds a new one. At 0.04 a frame and a spacing of 0.1, a point stays at
// 0.12. The oldest point goes only when the second oldest has expired, so a segment lasts as long
// as its younger end.
void TrailRenderer::OnLateUpdate() {
    const Point head{GetTransform().Position(), Time::Now()};
    if (_points.size() < 2 ||
        Math::Distance(_points[_points.size() - 2].position, _points.back().position) >= _spacing) {
        _points.push_back(head);
    } else {
        _points.back() = head;
    }
    while (_points.size() > 2 && head.time - _points[1].time > _time) _points.erase(_points.begin());
}

void TrailRenderer::Collect(DrawQueue& queue) {
    const Material* material = SharedMaterial();
    if (_points.size() < 2 || !material || !material->MainTexture()) return;
    const Color tint = Tint();
    const float glow = material->Blend() == EBlend::Additive ? 1 : 0;

    // The direction runs between the neighbours on both sides, or from the point itself at an end
    // of the ribbon. Halfway through its time a point has life 0.5, and so 0.65 of the full width
    // and half the alpha.
    const auto edge = [&](size_t index, float side) {
        const Point& point = _points[index];
        const Vector3 along =
            _points[Math::Min(index + 1, _points.size() - 1)].position - _points[index > 0 ? index - 1 : 0].position;
        const Vector3 across = Math::Normalized(Math::Cross(along, point.position - queue.View().eye));
        const float life = 1 - Math::InverseLerp(0, _time, Time::Now() - point.time);
        return SpriteVertex{point.position + across * (side * _width * (0.3f + 0.7f * life)),
                            {0.5f + side, 1 - life},
                            tint.WithAlpha(tint.a * life),
                            glow};
    };
    queue.BeginSprites(
        {material->MainTexture(), SpriteRun::Placement::InAir, _points.back().position, GetObject().GetLayer()});
    for (size_t i = 1; i < _points.size(); ++i) {
        queue.AddQuad({edge(i - 1, -0.5f), edge(i, -0.5f), edge(i, 0.5f), edge(i - 1, 0.5f)});
    }
}

} // namespace engine
