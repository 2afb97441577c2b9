#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// A glyph as distances to its edge: 128 on the edge, more inside. Rows run from the top.
struct GlyphField {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> distances;
    /// From the pen to the field's bottom left corner, in field pixels.
    Vector2 offset{0.0f};
};

/// One font file.
class Typeface {
public:
    static constexpr int PIXELS_PER_EM = 72;
    /// How far a field reaches beyond the edge, in field pixels. It bounds the width of an outline.
    static constexpr int FIELD_SPREAD = 10;

    Typeface(FT_LibraryRec_* library, const std::string& file);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool Has(char32_t character) const;
    /// In ems.
    float CapitalHeight() const { return _capitalHeight; }
    GlyphField RenderField(unsigned glyph) const;
    FT_FaceRec_* Handle() const { return _face; }

private:
    FT_FaceRec_* _face = nullptr;
    float _capitalHeight = 0.7f;
};

} // namespace engine
