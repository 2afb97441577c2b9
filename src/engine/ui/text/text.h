#pragma once

#include <string>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

/// UTF-8 text in a rectangle, with <color=#RRGGBB> tags. It is shaped only when it is drawn or measured.
class Text : public Graphic {
public:
    /// The text is now a different one.
    Event<> Changed;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    void SetFont(EFont font);
    /// Fallback fonts count.
    bool HasCharacters(std::string_view text) const;
    /// With best fit, the largest size.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    void SetWrap(bool wraps) { _wrap = wraps; }
    void SetAlignment(EAlignment alignment) { _alignment = alignment; }

    /// As it would be drawn now.
    const TextLayout& Layout();

    void Arrange() override;
    void Draw(const Painter& painter) override;

private:
    TextBox Box() const;
    void DrawGlyphs(const Painter& painter, Vector2 offset, float edge, std::optional<Color> color) const;

    std::string _text;
    EFont _font = EFont::Display;
    float _fontSize = 56;
    EAlignment _alignment = EAlignment::Center;
    float _lineSpacing = 1;
    bool _wrap = true;
    /// Shrinks the text, down to `_minFontSize`, until it fits.
    bool _bestFit = false;
    float _minFontSize = 16;
    /// Gives the rectangle the text's width or height, as a layout needs.
    std::optional<EAxis> _fitContent;
    /// In ems, up to 0.1.
    float _outline = 0;
    /// How far a shadow in the outline's colour falls, in ems.
    float _shadow = 0;
    Color _outlineColor = Color::Black;

    TextLayout _layout;
    /// What `_layout` was made for; none once the text or the font has changed.
    std::optional<TextBox> _layoutBox;

    ENGINE_COMPONENT(Text, (Graphic),
                     (_text, _font, _fontSize, _alignment, _lineSpacing, _wrap, _bestFit, _minFontSize, _fitContent,
                      _outline, _shadow, _outlineColor))
};

} // namespace engine
