/*
 * Opens one face of a font file through FreeType and turns its glyphs into distance fields. The
 * constructor fixes the pixel size that rendering uses, and RenderField goes through the face's
 * single glyph slot, so each load replaces the bitmap of the one before.
 */
#include "engine/ui/text/typeface.h"

#include <algorithm>
#include <stdexcept>

#include <freetype/freetype.h>

#include "engine/ui/text/distance_field.h"

namespace engine {

Typeface::Typeface(FT_Library library, const std::string& file) {
    if (FT_New_Face(library, file.c_str(), 0, &_face) != 0) throw std::runtime_error("Cannot read the font " + file);
    FT_Set_Pixel_Sizes(_face, 0, PIXELS_PER_EM);
    // Unscaled metrics are in font units, hence the division: 1400 of 2000 units gives 0.7 em.
    // Without an H the default stays.
    if (Has(U'H') && FT_Load_Char(_face, U'H', FT_LOAD_NO_SCALE) == 0)
        _capitalHeight = static_cast<float>(_face->glyph->metrics.horiBearingY) / _face->units_per_EM;
}

Typeface::~Typeface() { FT_Done_Face(_face); }

bool Typeface::Has(char32_t character) const { return FT_Get_Char_Index(_face, character) != 0; }

GlyphField Typeface::RenderField(unsigned glyph) const {
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return {};
    const FT_Bitmap& bitmap = _face->glyph->bitmap;
    // Made signed, because the offset below may go under zero.
    const int rows = static_cast<int>(bitmap.rows);
    if (rows == 0) return {};

    // The spread pads all four sides, so a 40 by 50 bitmap gives a 60 by 70 field.
    GlyphField field{static_cast<int>(bitmap.width) + 2 * FIELD_SPREAD, rows + 2 * FIELD_SPREAD};
    field.offset = Vector2(_face->glyph->bitmap_left - FIELD_SPREAD, _face->glyph->bitmap_top - rows - FIELD_SPREAD);
    std::vector<std::uint8_t> coverage(field.width * field.height);
    for (int row = 0; row < rows; ++row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width,
                    &coverage[(row + FIELD_SPREAD) * field.width + FIELD_SPREAD]);
    // FreeType's own distance fields take milliseconds a glyph, which would show as a hitch on every new screen.
    field.distances = MakeDistanceField(coverage, field.width, FIELD_SPREAD);
    return field;
}

} // namespace engine
