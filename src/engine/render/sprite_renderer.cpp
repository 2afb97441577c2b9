/*
 * Places a textured quad in the world and adds it to the draw queue, if the camera can see it.
 * Plain sprites and decals take the same path through SpriteRenderer::AddQuad; a decal only adds
 * its turn and its fading opacity. Nothing is added without a material that has a main texture.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/register.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/draw_queue.h"
#include "engine/render/render_pipeline.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

ENGINE_REGISTER(SpriteRenderer)
ENGINE_REGISTER(Decal)

void SpriteRenderer::Collect(DrawQueue& queue) { AddQuad(queue, 1, 0); }

void SpriteRenderer::AddQuad(DrawQueue& queue, float opacity, float roll) const {
    const Material* material = SharedMaterial();
    if (!material || !material->MainTexture()) return;
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    const Vector3 center(toWorld[3]);
    Vector3 x(toWorld[0]), y(toWorld[_facing == ESpriteFacing::Up ? 2 : 1]);
    if (_facing == ESpriteFacing::Camera) {
        // The camera gives the directions, while the lengths keep the object's scale.
        x = queue.View().right * Math::Length(x);
        y = queue.View().up * Math::Length(y);
    }
    const float cosine = std::cos(roll * Math::Deg2Rad), sine = std::sin(roll * Math::Deg2Rad);
    // Half sides, turned by the roll: at 90 degrees `right` points along y and `up` against x.
    const Vector3 right = (x * cosine + y * sine) * (_size.x / 2), up = (y * cosine - x * sine) * (_size.y / 2);
    // The half diagonal, 5 for half sides of 3 and 4, stays the same however the quad is turned.
    if (!queue.Sees({center, Vector3(Math::Length(right + up))})) return;

    using Placement = SpriteRun::Placement;
    const Placement placement = _facing == ESpriteFacing::Camera ? Placement::InAir : Placement::OnSurface;
    const Color tint = Tint();
    queue.BeginSprites({material->MainTexture(), placement, center, GetObject().GetLayer()});
    queue.AddQuad(center, right, up, {0, 0, 1, 1}, tint.WithAlpha(tint.a * opacity),
                  material->Blend() == EBlend::Additive ? 1 : 0);
}

void Decal::OnEnable() {
    SpriteRenderer::OnEnable();
    // Enabling a decal again restarts its life and gives it a new turn.
    _shownAt = Time::Now();
    _roll = Random::Range(0.0f, 360.0f);
}

void Decal::Collect(DrawQueue& queue) {
    constexpr float FADE_SECONDS = 1;
    if (!RenderPipeline::Current().IsActive(ERenderPass::Decals)) return;
    // Shown at 10 with a lifetime of 5, it is full until 14, at 0.6 by 14.4 and gone at 15.
    const float opacity = _lifetime > 0 ? Math::Clamp01((_shownAt + _lifetime - Time::Now()) / FADE_SECONDS) : 1;
    if (opacity > 0) AddQuad(queue, opacity, _roll);
}

} // namespace engine
