#include "ui/damage_numbers/ui_damage_value_view.h"

#include "engine/core/curve.h"
#include "engine/core/format.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/text/text.h"

namespace ui {

ENGINE_REGISTER(UIDamageValueView)

void UIDamageValueView::Validate() const {
    Require(_containerTransform && _valueText && _canvasGroup, "a part of the number is missing");
}

void UIDamageValueView::OnCreate() {
    _defaultScale = _containerTransform->LocalScale();
    Reset();
}

void UIDamageValueView::OnDisable() {
    Reset();
    Played(*this);
}

void UIDamageValueView::Setup(Camera& targetCamera, const DamageValueViewData& data) {
    _targetCamera = targetCamera;
    _targetPosition = data.Position;
    _scaleCurve = data.ScaleCurve;
    _fadeCurve = data.AlphaCurve;
    _offsetXCurve = data.DeltaPositionXCurve;
    _deltaPosition = data.DeltaPosition;
    _deltaDuration = data.DeltaDuration;
    _valueText->SetText(ToFixed(data.DamageAmount, 0));
    _valueText->SetColor(data.TextColor);
    _valueText->SetFontSize(data.FontSize);
    FollowPoint();
}

void UIDamageValueView::Play() {
    GetObject().SetActive(true);
    Animate(0);
    Tween::Value(this, 0.0f, 1, _deltaDuration, [this](float progress) { Animate(progress); })
        .Ease(Ease::Linear)
        .OnComplete([this] { ReleaseView(); });
}

void UIDamageValueView::ReleaseView() { GetObject().SetActive(false); }

Vector3 UIDamageValueView::GetPosition(Vector3 worldPoint) const {
    return _targetCamera->WorldToScreenPoint(worldPoint);
}

void UIDamageValueView::FollowPoint() {
    if (!_targetCamera) return;
    const Vector3 onScreen = GetPosition(_targetPosition);
    GetTransform().SetPosition({onScreen.x, onScreen.y, 0});
    if (onScreen.z > 0) KeepOnScreen();
}

// A number over a point near the edge, or drifting past it, is moved in just far enough to be read whole: cut by the
// edge, 125 would read as 12. One whose point is so far out of sight that it would not be seen there at all stays
// with its point.
void UIDamageValueView::KeepOnScreen() {
    const RectTransform& box = _valueText->GetRectTransform();
    const Rect bounds = box.WorldBounds();
    const Vector2 extent = _valueText->Layout().extent;
    const Vector2 screen = Screen::Size();
    Vector3 position = GetTransform().Position();
    const Vector2 drift = Vector2(_valueText->GetTransform().Position() - position);
    Vector2 half;
    for (const int axis : {0, 1}) {
        // The glyphs are centred in the text's box: half their span, in screen pixels.
        const float fill = box.Size()[axis] > 0 ? Math::Min(extent[axis] / box.Size()[axis], 1.0f) : 1.0f;
        half[axis] = fill * bounds.Size()[axis] / 2;
        const float atPoint = bounds.Center()[axis] - drift[axis];
        if (atPoint + half[axis] <= 0 || atPoint - half[axis] >= screen[axis]) return;
    }
    for (const int axis : {0, 1}) {
        const float low = bounds.Center()[axis] - half[axis];
        const float high = bounds.Center()[axis] + half[axis];
        if (box.Size()[axis] <= 0 || high - low >= screen[axis]) continue;
        if (low < 0) position[axis] -= low;
        if (high > screen[axis]) position[axis] -= high - screen[axis];
    }
    GetTransform().SetPosition(position);
}

// The fade and the shrinking run from where their curves end, as far towards the full look as the curves say.
void UIDamageValueView::Animate(float progress) {
    const Curve& alpha = *_fadeCurve;
    const Curve& scale = *_scaleCurve;
    _canvasGroup->SetAlpha(Math::LerpUnclamped(alpha.Evaluate(1), 1.0f, alpha.Evaluate(progress)));
    _containerTransform->SetLocalScale(
        Math::LerpUnclamped(Vector3(scale.Evaluate(1)), _defaultScale, scale.Evaluate(progress)));
    const Vector2 drift{_offsetXCurve->Evaluate(progress), Evaluate(Ease::OutQuad, progress)};
    _valueText->GetTransform().SetLocalPosition(Vector3(_deltaPosition * drift, 0));
}

void UIDamageValueView::Reset() {
    Tween::Kill(this);
    _valueText->GetTransform().SetLocalPosition(Math::Zero);
    _containerTransform->SetLocalScale(_defaultScale);
    _canvasGroup->SetAlpha(0);
}

} // namespace ui
