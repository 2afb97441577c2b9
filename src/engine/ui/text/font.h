#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Typeface;

enum class ETextDirection { LeftToRight, RightToLeft };

/// A glyph of a shaped line. Lengths are in ems.
struct ShapedGlyph {
    const Typeface* typeface;
    unsigned index;
    /// The first of the characters that the glyph stands for.
    size_t character;
    float advance;
    Vector2 offset;
};

/// A typeface followed by those that stand in for the characters it lacks. Without any, it has no characters.
class Font {
public:
    explicit Font(std::vector<const Typeface*> typefaces);

    bool HasCharacters(std::string_view text) const;
    float CapitalHeight() const;
    /// The glyphs of one line, from left to right.
    std::vector<ShapedGlyph> Shape(std::u32string_view line, ETextDirection direction) const;

private:
    const Typeface* Find(char32_t character) const;
    std::vector<const Typeface*> ChooseTypefaces(std::u32string_view line) const;

    std::vector<const Typeface*> _typefaces;
};

/// The direction of the paragraph's first letter.
ETextDirection DirectionOf(std::u32string_view paragraph);

} // namespace engine
