#include "ui/widgets/ui_number_text_coloring.h"

#include "engine/core/format.h"
#include "engine/ui/text/text.h"

namespace ui {

namespace {

/// The first run of digits, points and commas, with the sign before it.
std::optional<float> FindNumber(std::string_view text) {
    constexpr std::string_view NUMBER_CHARACTERS = "0123456789.,";
    const size_t begin = text.find_first_of(NUMBER_CHARACTERS);
    if (begin == std::string_view::npos) return std::nullopt;
    const std::string_view digits = text.substr(begin, text.find_first_not_of(NUMBER_CHARACTERS, begin) - begin);
    const std::optional<float> magnitude = ParseFloat(Replace(digits, ",", ""));
    return magnitude && begin > 0 && text[begin - 1] == '-' ? -*magnitude : magnitude;
}

} // namespace

ENGINE_REGISTER(UINumberTextColoring)

void UINumberTextColoring::Validate() const { Require(GetComponent<Text>(), "there is no Text to colour"); }

void UINumberTextColoring::OnCreate() { _text = GetComponent<Text>(); }

void UINumberTextColoring::OnEnable() {
    _text->Changed.Add(this, &UINumberTextColoring::Repaint);
    Repaint();
}

void UINumberTextColoring::OnDisable() {
    if (_text) _text->Changed.RemoveAll(this);
}

void UINumberTextColoring::Repaint() {
    _text->SetColor(IsPositive(_text->GetText()) ? _positiveColor : _negativeColor);
}

bool UINumberTextColoring::IsPositive(std::string_view text) const {
    std::optional<float> number = ParseFloat(text);
    if (!number && _useRegexAsFallback) number = FindNumber(text);
    if (number) return *number >= 0;
    return !(_useFirstSymbolAsFallback && text.starts_with('-'));
}

} // namespace ui
