/*
 * Draws a sprite, or the atlas's blank region, as one quad or, when the sprite has borders, as
 * nine. The rect is first fitted to the sprite's proportions if asked for, then shortened to the
 * fill amount.
 */
#include "engine/ui/graphics/image.h"

#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/ui/drawing/atlas.h"

namespace engine {

ENGINE_REGISTER(Image)

void Image::Draw(const Painter& painter) {
    if (_fillAmount <= 0) return;
    const TextureRegion region = _sprite ? painter.atlas.RegionOf(*_sprite) : painter.atlas.Blank();
    const Rect filled{0, 0, _fillAmount, 1};
    const Rect rect = PartOf(DrawnRect(), filled);
    // A sliced image is laid out anew in the shortened rect and so keeps its right border. A plain
    // one is cut off: at a fill of 0.4 it shows the left 40% of its texture.
    if (_sprite && _sprite->Borders() != Vector4(0)) {
        DrawSliced(painter, rect, region);
    } else {
        painter.Quad(rect, region.Part(filled), DrawnColor());
    }
}

void Image::ReadyLargePictures(const GameObject& root) {
    for (const Image* image : root.GetComponentsInChildren<Image>(EInactive::Include)) {
        if (image->_sprite && !Atlas::Packs(*image->_sprite)) image->_sprite->GetTexture().Ready();
    }
}

Rect Image::DrawnRect() const {
    const Rect rect = GetRectTransform().PlacedRect();
    if (!_preserveAspect || !_sprite) return rect;
    const Vector2 room = rect.Size() / _sprite->Size();
    // The smaller ratio makes both sides fit: a 100 by 50 sprite in a 300 by 100 rect has ratios 3
    // and 2, and is drawn centred at 200 by 100.
    const Vector2 halfSize = _sprite->Size() * Math::Min(room.x, room.y) / 2.0f;
    return Rect::FromMinMax(rect.Center() - halfSize, rect.Center() + halfSize);
}

void Image::DrawSliced(const Painter& painter, const Rect& rect, const TextureRegion& region) const {
    // Borders that do not fit shrink alike on both axes, which keeps round corners round.
    const Vector4 borders = _sprite->Borders();
    float scale = 1;
    for (const int axis : {0, 1}) {
        const float both = borders[axis] + borders[axis + 2];
        // Borders of 20 and 20 in a width of 30 give a scale of 0.75, so 15 each. The check avoids
        // dividing by zero on an axis without borders.
        if (both > 0) scale = Math::Min(scale, rect.Size()[axis] / both);
    }
    const Rect middle = Inset(rect, borders * scale);
    // In the texture the borders keep their full size, as fractions: 16 of 64 pixels is 0.25.
    const Rect sourceMiddle = Inset({0, 0, 1, 1}, borders / Vector4(_sprite->Size(), _sprite->Size()));
    const Vector2 cuts[] = {rect.Min(), middle.Min(), middle.Max(), rect.Max()};
    const Vector2 sourceCuts[] = {Vector2(0), sourceMiddle.Min(), sourceMiddle.Max(), Vector2(1)};
    for (int slice = 0; slice < 9; ++slice) {
        // Slices count along the rows from the lower left: slice 5 has x 2 and y 1, the right cell
        // of the middle row.
        const auto cell = [x = slice % 3, y = slice / 3](const Vector2* lines) {
            return Rect::FromMinMax({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
        };
        painter.Quad(cell(cuts), region.Part(cell(sourceCuts)), DrawnColor());
    }
}

} // namespace engine
