#pragma once

#include "prelude.h"

namespace engine {
class Text;
} // namespace engine

namespace ui {

/// Colours the text beside it by the sign of the number in it.
class UINumberTextColoring final : public Component {
public:
    void Validate() const override;

    /// Zero is positive.
    bool IsPositive(std::string_view text) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Repaint();

    Color _positiveColor{0, 1, 0, 1};
    Color _negativeColor{1, 0, 0, 1};
    /// Looks for a number inside a text that is not one as a whole.
    bool _useRegexAsFallback = true;
    bool _useFirstSymbolAsFallback = true;
    Ref<Text> _text;

    ENGINE_COMPONENT(UINumberTextColoring, (Component),
                     (_positiveColor, _negativeColor, _useRegexAsFallback, _useFirstSymbolAsFallback))
};

} // namespace ui
