/*
 * Lays out a text within its rectangle and draws it as glyph quads from the atlas. The layout is
 * cached in _layout and renewed by Layout when it is out of date. Shadow, outline and fill all
 * draw the same glyphs, differing in offset, edge and colour.
 */
#include "engine/ui/text/text.h"

#include "engine/engine.h"
#include "engine/ui/drawing/atlas.h"
#include "engine/ui/text/typeface.h"

namespace engine {
namespace {

constexpr float MAX_OUTLINE = 0.1f;
/// By how much a glyph's distance field falls over one em.
constexpr float FIELD_PER_EM = FIELD_EDGE * Typeface::PIXELS_PER_EM / Typeface::FIELD_SPREAD;

} // namespace

ENGINE_REGISTER(Text)

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    // The box does not include the text or the font, so a change to either must drop it to force a
    // new layout.
    _layoutBox.reset();
    Changed();
}

void Text::SetFont(EFont font) {
    if (std::exchange(_font, font) != font) _layoutBox.reset();
}

bool Text::HasCharacters(std::string_view text) const { return Global<FontLibrary>().Get(_font).HasCharacters(text); }

const TextLayout& Text::Layout() {
    if (const TextBox box = Box(); _layoutBox != box) {
        _layout = LayOutText(_text, Global<FontLibrary>().Get(_font), box);
        _layoutBox = box;
    }
    return _layout;
}

void Text::Arrange() {
    // With a fitted axis, the laid out text sets the rectangle's length there, not the other way
    // round.
    if (_fitContent) GetRectTransform().FixLength(*_fitContent, Layout().extent[IndexOf(*_fitContent)]);
}

void Text::Draw(const Painter& painter) {
    // Must come before DrawGlyphs, which reads _layout without renewing it.
    const float fontSize = Layout().fontSize;
    const Color outlineColor = _outlineColor.WithAlpha(_outlineColor.a * DrawnColor().a);
    // A lower edge takes in more of the distance field and so thickens the glyph; an outline of
    // 0.05 lowers it by 0.05 * FIELD_PER_EM.
    const float outlineEdge = FIELD_EDGE - Math::Min(_outline, MAX_OUTLINE) * FIELD_PER_EM;
    // Drawn from back to front. The shadow takes the outline's width and colour.
    if (_shadow != 0) DrawGlyphs(painter, {0, -_shadow * fontSize}, outlineEdge, outlineColor);
    if (_outline > 0) DrawGlyphs(painter, Vector2(0), outlineEdge, outlineColor);
    DrawGlyphs(painter, Vector2(0), FIELD_EDGE, std::nullopt);
}

TextBox Text::Box() const {
    const Vector2 size = GetRectTransform().Size();
    const bool shrinks = _bestFit && !_fitContent;
    // Equal smallest and largest sizes leave no room to shrink. Wrapping is off when the width is
    // fitted to the text, since the width then follows from the lines.
    return {.size = size,
            .alignment = FractionsOf(_alignment),
            .smallestFontSize = shrinks ? _minFontSize : _fontSize,
            .largestFontSize = _fontSize,
            .lineSpacing = _lineSpacing,
            .wraps = _wrap && size.x > 0 && _fitContent != EAxis::Horizontal};
}

void Text::DrawGlyphs(const Painter& painter, Vector2 offset, float edge, std::optional<Color> color) const {
    const Vector2 origin = GetRectTransform().PlacedRect().Min() + offset;
    const Color own = DrawnColor();
    for (const PlacedGlyph& placed : _layout.glyphs) {
        const AtlasGlyph& glyph = painter.atlas.GlyphOf(*placed.typeface, placed.index);
        const Vector2 pen = origin + placed.position;
        const Rect em{pen.x, pen.y, _layout.fontSize, _layout.fontSize};
        // A tag replaces the text's colour but is still multiplied by its alpha, so tagged parts
        // fade with the rest. A colour passed in overrides both.
        const Color fill = placed.color ? placed.color->WithAlpha(placed.color->a * own.a) : own;
        painter.Quad(PartOf(em, glyph.box), glyph.region, color.value_or(fill), edge);
    }
}

} // namespace engine
