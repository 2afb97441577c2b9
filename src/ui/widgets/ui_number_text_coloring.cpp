/*
 * Listens to the text beside it while enabled, and picks one of two colours for each new content.
 * The sign is sought in three steps: the whole text as a number, then the first number inside it,
 * then a leading minus. A text that passes all three without an answer counts as positive.
 */
#include "ui/widgets/ui_number_text_coloring.h"

#include <regex>

#include "engine/core/format.h"
#include "engine/ui/text/text.h"

namespace ui {

namespace {

/// The first number that the pattern finds. Commas in it are taken as thousands separators.
std::optional<float> FindNumber(const std::string& text) {
    // Static, so the pattern is compiled once and not on each change of text.
    static const std::regex pattern(UINumberTextColoring::NUMBER_REGEX.begin(),
                                    UINumberTextColoring::NUMBER_REGEX.end());
    std::smatch match;
    if (!std::regex_search(text, match, pattern)) return std::nullopt;
    // For "Cost: -1,250" the match is "-1,250", which is parsed as -1250.
    return ParseFloat(Replace(match[1].str(), ",", ""));
}

} // namespace

ENGINE_REGISTER(UINumberTextColoring)

void UINumberTextColoring::Validate() const { Require(GetComponent<Text>(), "there is no Text to colour"); }

void UINumberTextColoring::OnCreate() { _text = GetComponent<Text>(); }

void UINumberTextColoring::OnEnable() {
    _text->Changed.Add(this, [this] { CheckText(false); });
    // Forced, because changes made while disabled were not heard.
    CheckText(true);
}

void UINumberTextColoring::OnDisable() {
    if (_text) _text->Changed.RemoveAll(this);
}

void UINumberTextColoring::CheckText(bool force) {
    if (!force && _text->GetText() == _currentText) return;
    _currentText = _text->GetText();
    _text->SetColor(IsPositive(_currentText) ? _positiveColor : _negativeColor);
}

bool UINumberTextColoring::IsPositive(std::string_view text) const {
    std::optional<float> number = ParseFloat(text);
    if (!number && _useRegexAsFallback) number = FindNumber(std::string(text));
    if (number) return *number >= 0;
    // Reached only without a number: "-" alone gives the negative colour, "none" the positive one.
    return !(_useFirstSymbolAsFallback && text.starts_with('-'));
}

} // namespace ui
