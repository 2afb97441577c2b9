/*
 * Draws a line through points as a row of capsules. Draw chooses the stretches of its length to
 * paint, DrawSpan splits a stretch at the corners, and DrawCapsule paints each piece with its
 * width changing evenly from end to end.
 */
#include "engine/ui/graphics/ui_line.h"

#include "engine/engine.h"
#include "engine/ui/drawing/atlas.h"

namespace engine {
namespace {

LinePoint Between(const LinePoint& from, const LinePoint& to, float t) {
    return {Math::Lerp(from.position, to.position, t), Math::Lerp(from.width, to.width, t)};
}

/// The two halves of the atlas's disc, and its middle column drawn out between them.
void DrawCapsule(Painter painter, const LinePoint& from, const LinePoint& to, Color color) {
    const Vector2 along = to.position - from.position;
    const Quaternion turn = Math::AngleAxis(std::atan2(along.y, along.x) * Math::Rad2Deg, Math::Forward);
    // The painter is a copy, so the caller's matrix stays as it was. From here on the piece starts
    // at the origin and runs along the x axis.
    painter.localToScreen *= Math::TRS(Vector3(from.position, 0), turn, Math::One);

    const TextureRegion disc = painter.atlas.Disc();
    const float length = Math::Length(along);
    painter.Quad({-from.width, -from.width, from.width, 2 * from.width}, disc.Part({0, 0, 0.5f, 1}), color, FIELD_EDGE);
    painter.Quad({length, -to.width, to.width, 2 * to.width}, disc.Part({0.5f, 0, 0.5f, 1}), color, FIELD_EDGE);
    // The band is twice the width high at each end, the same as the half discs it joins.
    painter.Taper(length, 2 * from.width, 2 * to.width, disc.Part({0.5f, 0, 0, 1}), color, FIELD_EDGE);
}

} // namespace

ENGINE_REGISTER(UILine)

void UILine::Draw(const Painter& painter) {
    const float end = Length() * _endRatio;
    // A list of fewer than two points has no length and ends here too.
    if (end <= 0) return;
    if (_gap <= 0) return DrawSpan(painter, 0, end);
    // At least 1, so that a tiny gap without a dash cannot flood the line with dots.
    const float period = Math::Max(_dash + _gap, 1);
    // With a dash of 20, a gap of 10 and an end of 50, the spans are 0 to 20 and 30 to 50. A dash
    // of 0 makes spans without length, whose two half discs form a dot.
    for (float start = 0; start <= end; start += period) DrawSpan(painter, start, Math::Min(start + _dash, end));
}

float UILine::Length() const {
    float length = 0;
    for (size_t i = 1; i < _points.size(); ++i) length += Math::Distance(_points[i - 1].position, _points[i].position);
    return length;
}

void UILine::DrawSpan(const Painter& painter, float from, float to) const {
    float start = 0;
    for (size_t i = 1; i < _points.size() && start <= to; ++i) {
        const float end = start + Math::Distance(_points[i - 1].position, _points[i].position);
        const auto at = [&](float distance) {
            return Between(_points[i - 1], _points[i], Math::InverseLerp(start, end, distance));
        };
        // Segments that end before the span are passed over. With segments of 20 each, a span from
        // 25 to 35 skips the first, draws in the second and stops before the third, which starts
        // at 40.
        if (from <= end) DrawCapsule(painter, at(from), at(to), DrawnColor());
        start = end;
    }
}

} // namespace engine
