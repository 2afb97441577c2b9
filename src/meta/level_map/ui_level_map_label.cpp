/*
 * Reads and writes the font size and anchored position of one text, and remembers both at creation
 * so that ResetSetup can undo what a morph left behind. The position is that of the text's
 * rectangle, not of this component's.
 */
#include "meta/level_map/ui_level_map_label.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"

namespace meta {

ENGINE_REGISTER(UILevelMapLabel)

void UILevelMapLabel::OnCreate() {
    _initialFontSize = FontSize();
    _initialPosition = LocalPosition();
}

void UILevelMapLabel::SetText(std::string_view text) { _levelNumberText->SetText(text); }

float UILevelMapLabel::FontSize() const { return _levelNumberText->FontSize(); }

void UILevelMapLabel::SetFontSize(float size) { _levelNumberText->SetFontSize(size); }

Vector2 UILevelMapLabel::LocalPosition() const { return _levelNumberText->GetRectTransform().AnchoredPosition(); }

void UILevelMapLabel::SetPosition(Vector2 position) {
    _levelNumberText->GetRectTransform().SetAnchoredPosition(position);
}

void UILevelMapLabel::ResetSetup() {
    SetFontSize(_initialFontSize);
    SetPosition(_initialPosition);
}

Tween UILevelMapLabel::GetTransformTween(Vector2 position, float size, float duration) {
    // The component is the key of the sequence, here and in OnDisable. Without the kill, an
    // earlier slide and resize would go on writing the same text against the new ones.
    Tween::Kill(this);
    return Tween::Sequence(this)
        .Append(UITweens::Slide(_levelNumberText->GetRectTransform(), position, duration))
        .Join(Tween::Property(_levelNumberText, &Text::FontSize, &Text::SetFontSize, size, duration));
}

} // namespace meta
