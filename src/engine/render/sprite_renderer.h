#pragma once

#include "engine/render/renderer.h"

namespace engine {

enum class ESpriteFacing {
    /// In the object's xy plane.
    Forward,
    /// In its xz plane.
    Up,
    Camera,
};
ENGINE_ENUM(ESpriteFacing, Forward, Up, Camera)

/// Draws its material's texture, tinted by "_BaseColor", on one unlit quad. Sprites of one texture share a draw.
class SpriteRenderer : public Renderer {
public:
    void Collect(DrawQueue& queue) override;

protected:
    /// `roll` is in degrees within the sprite's plane.
    void AddQuad(DrawQueue& queue, float opacity, float roll) const;

private:
    Vector2 _size{1, 1};
    ESpriteFacing _facing = ESpriteFacing::Forward;

    ENGINE_COMPONENT(SpriteRenderer, (Renderer), (_size, _facing))
};

/// A mark left on a surface: a sprite with a random turn that fades at the end of its life. The decal pass shows it.
class Decal : public SpriteRenderer {
public:
    void Collect(DrawQueue& queue) override;

private:
    void OnEnable() override;

    /// Seconds; 0 is for ever.
    float _lifetime = 0;
    float _shownAt = 0;
    float _roll = 0;

    ENGINE_COMPONENT(Decal, (SpriteRenderer), (_lifetime))
};

} // namespace engine
