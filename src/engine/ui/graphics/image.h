#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/sprite.h"

namespace engine {

struct TextureRegion;

/// The way in which a partly filled image grows. The radial ones start at the top.
enum class EFill { Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise };
ENGINE_ENUM(EFill, Rightwards, Leftwards, Upwards, Downwards, Clockwise, Anticlockwise)

/// A sprite, sliced if it has borders; without one, a plain colour.
class Image : public Graphic {
public:
    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Math::Clamp01(amount); }
    void SetPreserveAspect(bool preserves) { _preserveAspect = preserves; }
    /// One canvas unit per pixel of the sprite.
    void SetNativeSize();

    void Draw(const Painter& painter) override;

private:
    Rect DrawnRect() const;
    Rect FilledPart() const;
    void DrawSliced(const Painter& painter, const Rect& rect, const TextureRegion& region) const;
    void DrawSector(const Painter& painter, const Rect& rect, const TextureRegion& region) const;

    Ref<Sprite> _sprite;
    EFill _fill = EFill::Rightwards;
    float _fillAmount = 1;
    /// Canvas units per pixel of the borders.
    float _borderScale = 1;
    bool _preserveAspect = false;

    ENGINE_COMPONENT(Image, (Graphic), (_sprite, _fill, _fillAmount, _borderScale, _preserveAspect))
};

} // namespace engine
