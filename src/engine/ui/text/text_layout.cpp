#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"

namespace engine {
namespace {

/// In ems.
constexpr float LINE_HEIGHT = 1.2f;
/// Keeps a text in a box of exactly its own width from wrapping over a rounding error.
constexpr float WIDTH_TOLERANCE = 0.001f;
constexpr int FITTING_STEPS = 8;

/// The text between two line feeds, shaped as one line.
struct Paragraph {
    size_t begin;
    size_t end;
    ETextDirection direction;
    std::vector<ShapedGlyph> glyphs;
};

struct Line {
    const Paragraph* paragraph;
    size_t begin;
    size_t end;
    float width;
    bool splitsWord;
};

/// Measures a text once, in ems, so that it can be broken into lines at any font size.
class Typesetter {
public:
    Typesetter(std::string_view text, const Font& font, const TextBox& box)
        : _text(ParseRichText(text)), _font(font), _box(box), _advances(_text.characters.size()) {
        for (size_t begin = 0; begin <= _text.characters.size(); begin = _paragraphs.back().end + 1)
            AddParagraph(begin, std::min(_text.characters.find(U'\n', begin), _text.characters.size()));
    }

    TextLayout LayOut() const {
        TextLayout layout;
        layout.fontSize = ChooseFontSize();
        const std::vector<Line> lines = BreakLines(layout.fontSize);
        layout.lineCount = static_cast<int>(lines.size());
        layout.extent.y = Height(lines.size()) * layout.fontSize;

        // Capitals sit in the middle of their line, so a label looks centred whatever the font's own metrics.
        const float top = (_box.size.y - layout.extent.y) * _box.alignment.y + layout.extent.y;
        float baseline = top - (LINE_HEIGHT + _font.CapitalHeight()) / 2 * layout.fontSize;
        for (const Line& line : lines) {
            Place(line, baseline, layout);
            baseline -= LINE_HEIGHT * _box.lineSpacing * layout.fontSize;
        }
        return layout;
    }

private:
    std::u32string_view Characters(size_t begin, size_t end) const {
        return std::u32string_view(_text.characters).substr(begin, end - begin);
    }

    void AddParagraph(size_t begin, size_t end) {
        const ETextDirection direction = DirectionOf(Characters(begin, end));
        _paragraphs.push_back({begin, end, direction, _font.Shape(Characters(begin, end), direction)});
        for (const ShapedGlyph& glyph : _paragraphs.back().glyphs) _advances[begin + glyph.character] += glyph.advance;
    }

    float Height(size_t lineCount) const {
        return LINE_HEIGHT * (1 + static_cast<float>(lineCount - 1) * _box.lineSpacing);
    }

    float ChooseFontSize() const {
        float fitting = _box.smallestFontSize;
        float tooLarge = _box.largestFontSize;
        if (fitting >= tooLarge || Fits(tooLarge)) return tooLarge;
        for (int step = 0; step < FITTING_STEPS; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (Fits(middle) ? fitting : tooLarge) = middle;
        }
        return fitting;
    }

    bool Fits(float fontSize) const {
        const std::vector<Line> lines = BreakLines(fontSize);
        const auto overflows = [&](const Line& line) { return line.splitsWord || line.width > Room(fontSize); };
        return Height(lines.size()) * fontSize <= _box.size.y && std::ranges::none_of(lines, overflows);
    }

    float Room(float fontSize) const { return _box.size.x / fontSize + WIDTH_TOLERANCE; }

    std::vector<Line> BreakLines(float fontSize) const {
        const float room = _box.wraps ? Room(fontSize) : std::numeric_limits<float>::infinity();
        std::vector<Line> lines;
        for (const Paragraph& paragraph : _paragraphs) {
            size_t begin = paragraph.begin;
            do {
                lines.push_back(TakeLine(paragraph, begin, room));
                begin = lines.back().end;
                while (begin < paragraph.end && _text.characters[begin] == U' ') ++begin;
            } while (begin < paragraph.end);
        }
        return lines;
    }

    /// Breaks at the last space that fits; failing that (a long word, or Thai) between two clusters.
    Line TakeLine(const Paragraph& paragraph, size_t begin, float room) const {
        std::optional<Line> upToLastSpace;
        float width = 0;
        for (size_t i = begin; i < paragraph.end; width += _advances[i++]) {
            if (i == begin) continue;
            if (_text.characters[i] == U' ') {
                if (_text.characters[i - 1] != U' ') upToLastSpace = Line{&paragraph, begin, i, width, false};
            } else if (_advances[i] > 0 && width + _advances[i] > room) {
                return upToLastSpace.value_or(Line{&paragraph, begin, i, width, true});
            }
        }
        return {&paragraph, begin, paragraph.end, width, false};
    }

    void Place(const Line& line, float baseline, TextLayout& layout) const {
        // Lines are broken in reading order, so each piece of a paragraph must be ordered and joined anew.
        const Paragraph& paragraph = *line.paragraph;
        const bool isWhole = line.begin == paragraph.begin && line.end == paragraph.end;
        const std::vector<ShapedGlyph> glyphs =
            isWhole ? paragraph.glyphs : _font.Shape(Characters(line.begin, line.end), paragraph.direction);

        const float width = line.width * layout.fontSize;
        layout.extent.x = std::max(layout.extent.x, width);
        Vector2 pen((_box.size.x - width) * _box.alignment.x, baseline);
        for (const ShapedGlyph& glyph : glyphs) {
            layout.glyphs.push_back({glyph.typeface, glyph.index, pen + glyph.offset * layout.fontSize,
                                     _text.colors[line.begin + glyph.character]});
            pen.x += glyph.advance * layout.fontSize;
        }
    }

    RichText _text;
    const Font& _font;
    const TextBox& _box;
    /// Per character; a cluster's whole advance is on its first.
    std::vector<float> _advances;
    std::vector<Paragraph> _paragraphs;
};

} // namespace

TextLayout LayOutText(std::string_view text, const Font& font, const TextBox& box) {
    if (text.empty() || box.largestFontSize <= 0) return {};
    return Typesetter(text, font, box).LayOut();
}

} // namespace engine
