#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Font;
class Typeface;

/// The room a text is given and how it uses it.
struct TextBox {
    Vector2 size{0.0f};
    /// (0, 0) keeps the text to the bottom left, (1, 1) to the top right.
    Vector2 alignment{0.5f};
    /// The largest size between these two at which the text fits is used.
    float smallestFontSize = 0.0f;
    float largestFontSize = 0.0f;
    float lineSpacing = 1.0f;
    bool wraps = true;

    bool operator==(const TextBox&) const = default;
};

/// A glyph with its pen position, measured from the bottom left of the box.
struct PlacedGlyph {
    const Typeface* typeface;
    unsigned index;
    Vector2 position;
    std::optional<Color> color;
};

/// A text shaped, broken into lines and aligned.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0.0f;
    int lineCount = 0;
    /// The widest line by the height of all lines.
    Vector2 extent{0.0f};
};

TextLayout LayOutText(std::string_view text, const Font& font, const TextBox& box);

} // namespace engine
