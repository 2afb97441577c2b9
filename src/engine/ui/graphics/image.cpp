#include "engine/ui/graphics/image.h"

#include "engine/engine.h"
#include "engine/ui/drawing/atlas.h"

namespace engine {
namespace {

/// Where a ray from the middle of the unit square leaves it. Turns count clockwise from the top.
Vector2 PointOnSquare(float turns) {
    const Vector2 direction(std::sin(turns * 2 * Math::Pi), std::cos(turns * 2 * Math::Pi));
    return 0.5f + 0.5f * direction / Math::Max(std::abs(direction.x), std::abs(direction.y));
}

} // namespace

ENGINE_REGISTER(Image)

void Image::SetNativeSize() {
    if (!_sprite) return;
    GetRectTransform().FixLength(EAxis::Horizontal, _sprite->Size().x);
    GetRectTransform().FixLength(EAxis::Vertical, _sprite->Size().y);
}

void Image::Draw(const Painter& painter) {
    if (_fillAmount <= 0) return;
    const TextureRegion region = _sprite ? painter.atlas.RegionOf(*_sprite) : painter.atlas.Blank();
    const Rect rect = DrawnRect();
    if (_fillAmount < 1 && (_fill == EFill::Clockwise || _fill == EFill::Anticlockwise)) {
        DrawSector(painter, rect, region);
    } else if (_sprite && _sprite->Borders() != Vector4(0)) {
        DrawSliced(painter, PartOf(rect, FilledPart()), region);
    } else {
        painter.Quad(PartOf(rect, FilledPart()), region.Part(FilledPart()), DrawnColor());
    }
}

Rect Image::DrawnRect() const {
    const Rect rect = GetRectTransform().PlacedRect();
    if (!_preserveAspect || !_sprite) return rect;
    const Vector2 room = rect.Size() / _sprite->Size();
    const Vector2 halfSize = _sprite->Size() * Math::Min(room.x, room.y) / 2.0f;
    return Rect::FromMinMax(rect.Center() - halfSize, rect.Center() + halfSize);
}

Rect Image::FilledPart() const {
    switch (_fill) {
        case EFill::Leftwards: return {1 - _fillAmount, 0, _fillAmount, 1};
        case EFill::Upwards: return {0, 0, 1, _fillAmount};
        case EFill::Downwards: return {0, 1 - _fillAmount, 1, _fillAmount};
        default: return {0, 0, _fillAmount, 1};
    }
}

void Image::DrawSliced(const Painter& painter, const Rect& rect, const TextureRegion& region) const {
    // Borders that do not fit shrink alike on both axes, which keeps round corners round.
    const Vector4 borders = _sprite->Borders();
    float scale = _borderScale;
    for (const int axis : {0, 1}) {
        const float both = borders[axis] + borders[axis + 2];
        if (both > 0) scale = Math::Min(scale, rect.Size()[axis] / both);
    }
    const Rect middle = Inset(rect, borders * scale);
    const Rect sourceMiddle = Inset({0, 0, 1, 1}, borders / Vector4(_sprite->Size(), _sprite->Size()));
    const Vector2 cuts[] = {rect.Min(), middle.Min(), middle.Max(), rect.Max()};
    const Vector2 sourceCuts[] = {Vector2(0), sourceMiddle.Min(), sourceMiddle.Max(), Vector2(1)};
    for (int slice = 0; slice < 9; ++slice) {
        const auto cell = [x = slice % 3, y = slice / 3](const Vector2* lines) {
            return Rect::FromMinMax({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
        };
        painter.Quad(cell(cuts), region.Part(cell(sourceCuts)), DrawnColor());
    }
}

void Image::DrawSector(const Painter& painter, const Rect& rect, const TextureRegion& region) const {
    const float sense = _fill == EFill::Clockwise ? 1.0f : -1.0f;
    Vector2 points[7] = {Vector2(0.5f), PointOnSquare(0)};
    size_t count = 2;
    for (float corner = 0.125f; corner < _fillAmount; corner += 0.25f) points[count++] = PointOnSquare(corner * sense);
    points[count++] = PointOnSquare(_fillAmount * sense);
    painter.Fan(rect, {points, count}, region, DrawnColor());
}

} // namespace engine
