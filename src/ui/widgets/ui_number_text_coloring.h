#pragma once

#include "prelude.h"

namespace engine {
class Text;
} // namespace engine

namespace ui {

/// Colours the text beside it by the sign of the number in it.
class UINumberTextColoring final : public Component {
public:
    /// A number, with its sign, inside a longer text.
    static constexpr std::string_view NUMBER_REGEX = R"(([\+\-]?[\d\.\,]+)(?=.*))";

    void Validate() const override;

    /// Zero is positive.
    bool IsPositive(std::string_view text) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Recolours when the text has changed since the last look, or always when forced.
    void CheckText(bool force);

    Color _positiveColor{0, 1, 0, 1};
    Color _negativeColor{1, 0, 0, 1};
    /// Looks for a number inside a text that is not one as a whole.
    bool _useRegexAsFallback = true;
    bool _useFirstSymbolAsFallback = true;
    Ref<Text> _text;
    std::string _currentText;

    ENGINE_COMPONENT(UINumberTextColoring, (Component),
                     (_positiveColor, _negativeColor, _useRegexAsFallback, _useFirstSymbolAsFallback))
};

} // namespace ui
