/*
 * Shapes lines of text into positioned glyphs, drawing on an ordered list of typefaces. Each
 * character is first given a typeface, then Raqm lays out the whole line with those choices, and
 * its results are converted to ems. The order of the list decides which typeface wins.
 */
#include "engine/ui/text/font.h"

#include <algorithm>
#include <memory>
#include <span>

#include <fribidi.h>
#include <raqm.h>

#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/typeface.h"

namespace engine {
namespace {

// Raqm's lengths are in 64ths of a pixel, so an advance of 64 * PIXELS_PER_EM comes out as one em.
constexpr float EMS_PER_SHAPING_UNIT = 1.0f / (64 * Typeface::PIXELS_PER_EM);

/// Marks and joiners shape only together with the letter before them, so they must share its typeface.
bool ClingsToPrevious(char32_t character) {
    const FriBidiCharType type = fribidi_get_bidi_type(character);
    return type == FRIBIDI_TYPE_NSM || type == FRIBIDI_TYPE_BN;
}

} // namespace

Font::Font(std::vector<const Typeface*> typefaces) : _typefaces(std::move(typefaces)) {}

bool Font::HasCharacters(std::string_view text) const {
    // Control characters such as line breaks need no glyph, so they count as present.
    return std::ranges::all_of(DecodeUtf8(text), [this](char32_t c) { return c < U' ' || Find(c); });
}

float Font::CapitalHeight() const { return _typefaces.empty() ? 0 : _typefaces.front()->CapitalHeight(); }

std::vector<ShapedGlyph> Font::Shape(std::u32string_view line, ETextDirection direction) const {
    // ChooseTypefaces falls back on the first typeface, so an empty list must not get that far.
    if (line.empty() || _typefaces.empty()) return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<std::uint32_t> characters(line.begin(), line.end());
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_par_direction(shaper.get(),
                           direction == ETextDirection::RightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    // Hinting would round advances to the pixel grid of one size, while these are scaled to any
    // font size.
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
    const std::vector<const Typeface*> typefaces = ChooseTypefaces(line);
    for (size_t i = 0; i < line.size(); ++i) raqm_set_freetype_face_range(shaper.get(), typefaces[i]->Handle(), i, 1);
    if (!raqm_layout(shaper.get())) return {};

    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> shaped;
    shaped.reserve(count);
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        // The text went in as whole code points, so a cluster is an index into the line and into
        // typefaces alike.
        shaped.push_back({typefaces[glyph.cluster], glyph.index, glyph.cluster,
                          static_cast<float>(glyph.x_advance) * EMS_PER_SHAPING_UNIT,
                          Vector2(glyph.x_offset, glyph.y_offset) * EMS_PER_SHAPING_UNIT});
    }
    return shaped;
}

const Typeface* Font::Find(char32_t character) const {
    const auto found = std::ranges::find_if(_typefaces, [=](const Typeface* face) { return face->Has(character); });
    return found == _typefaces.end() ? nullptr : *found;
}

std::vector<const Typeface*> Font::ChooseTypefaces(std::u32string_view line) const {
    std::vector<const Typeface*> chosen;
    chosen.reserve(line.size());
    for (const char32_t character : line) {
        // A mark stays with the previous typeface only if that one has it; otherwise it is looked
        // up like any other character.
        const bool clings = !chosen.empty() && ClingsToPrevious(character) && chosen.back()->Has(character);
        const Typeface* typeface = clings ? chosen.back() : Find(character);
        // A character that no typeface has goes to the first, so no entry is null.
        chosen.push_back(typeface ? typeface : _typefaces.front());
    }
    return chosen;
}

// Digits, spaces and punctuation are passed over: "12" followed by a Hebrew letter is right to
// left. Without letters the answer is left to right.
ETextDirection DirectionOf(std::u32string_view paragraph) {
    for (const char32_t character : paragraph) {
        const FriBidiCharType type = fribidi_get_bidi_type(character);
        if (FRIBIDI_IS_LETTER(type))
            return FRIBIDI_IS_RTL(type) ? ETextDirection::RightToLeft : ETextDirection::LeftToRight;
    }
    return ETextDirection::LeftToRight;
}

} // namespace engine
