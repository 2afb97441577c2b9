/*
 * Plays one rise and fade on a text and calls back at its end. The position and colour found at
 * creation are restored on each show, so a reused view does not start moved or transparent.
 */
#include "ui/menu/ui_upgrade_stat_text_view.h"

#include "engine/tween/tween.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_tweens.h"

namespace ui {

ENGINE_REGISTER(UIUpgradeStatTextView)

void UIUpgradeStatTextView::Validate() const { Require(_statText, "_statText is missing"); }

void UIUpgradeStatTextView::OnCreate() {
    _originStatTextLocalPosition = _statText->GetTransform().LocalPosition();
    _originStatTextColor = _statText->GetColor();
}

// The sequence is tied to this object, so one kill ends both the rise and the fade.
void UIUpgradeStatTextView::OnDisable() { Tween::Kill(this); }

void UIUpgradeStatTextView::Show(std::string_view statText, Callback<UIUpgradeStatTextView&> callback) {
    Tween::Kill(this);
    _statText->SetColor(_originStatTextColor);
    _statText->SetText(statText);
    _statText->GetTransform().SetLocalPosition(_originStatTextLocalPosition);
    Tween::Sequence(this)
        .Append(Tween::LocalY(_statText->GetTransform(), _moveUpAmount, _moveUpDuration))
        .Join(UITweens::Fade(_statText, 0, _moveUpDuration))
        .OnComplete([this, callback] { callback(*this); });
}

} // namespace ui
