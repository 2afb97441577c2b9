/*
 * Sizes a level's dot and restores the look it had at creation. The icon is optional, and code
 * that touches it checks for it first, while the rectangle and the background must be set.
 */
#include "meta/level_map/ui_level_map_point.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_tweens.h"

namespace meta {

ENGINE_REGISTER(UILevelMapPoint)

void UILevelMapPoint::OnCreate() {
    _initialSize = _rectTransform->SizeDelta();
    _initialBackColor = _background->GetColor();
    // Without an icon its stored size and colour keep their defaults, and ResetSetup returns
    // before it would use them.
    if (!_icon) return;
    _initialIconSize = _icon->GetRectTransform().SizeDelta();
    _initialIconColor = _icon->GetColor();
}

void UILevelMapPoint::SetIcon(Ref<Sprite> icon) {
    if (_icon) _icon->SetSprite(icon);
}

Vector2 UILevelMapPoint::Size() const { return _rectTransform->SizeDelta(); }

Vector2 UILevelMapPoint::IconSize() const { return _icon ? _icon->GetRectTransform().SizeDelta() : Vector2(0); }

void UILevelMapPoint::SetSize(Vector2 size) { _rectTransform->SetSizeDelta(size); }

void UILevelMapPoint::ResetSetup() {
    SetSize(_initialSize);
    _background->SetColor(_initialBackColor);
    _rectTransform->SetAnchoredPosition(Vector2(0));
    if (!_icon) return;
    _icon->GetRectTransform().SetSizeDelta(_initialIconSize);
    _icon->SetColor(_initialIconColor);
}

Tween UILevelMapPoint::GetTransformTween(Vector2 endPointSize, float duration) {
    // An earlier resize is dropped so that two never write the same size. The new one starts from
    // whatever size the dot has by then.
    Tween::Kill(this);
    return Tween::Sequence(this).Append(UITweens::Resize(_rectTransform, endPointSize, duration));
}

} // namespace meta
