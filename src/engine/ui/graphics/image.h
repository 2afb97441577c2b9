#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/sprite.h"

namespace engine {

struct TextureRegion;

/// A sprite, sliced if it has borders; without one, a plain colour. It fills from the left.
class Image : public Graphic {
public:
    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Math::Clamp01(amount); }

    void Draw(const Painter& painter) override;

    /// Hands to the graphics driver now the pictures of the images below `root`, hidden ones too, that have textures
    /// of their own, and holds them there (see Texture::Ready): for a large picture that play shows without warning.
    static void ReadyLargePictures(const GameObject& root);

private:
    Rect DrawnRect() const;
    void DrawSliced(const Painter& painter, const Rect& rect, const TextureRegion& region) const;

    Ref<Sprite> _sprite;
    float _fillAmount = 1;
    bool _preserveAspect = false;

    ENGINE_COMPONENT(Image, (Graphic), (_sprite, _fillAmount, _preserveAspect))
};

} // namespace engine
