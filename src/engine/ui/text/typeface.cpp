#include "engine/ui/text/typeface.h"

#include <stdexcept>

#include <freetype/freetype.h>

namespace engine {

Typeface::Typeface(FT_Library library, const std::string& file) {
    if (FT_New_Face(library, file.c_str(), 0, &_face) != 0) throw std::runtime_error("Cannot read the font " + file);
    FT_Set_Pixel_Sizes(_face, 0, PIXELS_PER_EM);
    if (Has(U'H') && FT_Load_Char(_face, U'H', FT_LOAD_NO_SCALE) == 0)
        _capitalHeight = static_cast<float>(_face->glyph->metrics.horiBearingY) / _face->units_per_EM;
}

Typeface::~Typeface() { FT_Done_Face(_face); }

bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(_face, character) != 0; }

GlyphField Typeface::RenderField(unsigned glyph) const {
    // Going through coverage first copes with overlapping contours, which a field taken from the outline does not.
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
    const FT_GlyphSlot slot = _face->glyph;
    if (slot->bitmap.rows == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return {};

    GlyphField field;
    field.width = static_cast<int>(slot->bitmap.width);
    field.height = static_cast<int>(slot->bitmap.rows);
    field.offset = Vector2(slot->bitmap_left, slot->bitmap_top - field.height);
    for (int row = 0; row < field.height; ++row) {
        const std::uint8_t* start = slot->bitmap.buffer + row * slot->bitmap.pitch;
        field.distances.insert(field.distances.end(), start, start + field.width);
    }
    return field;
}

} // namespace engine
