/*
 * Runs endless pulses on a rectangle's size, with timing and curve taken from a shared config.
 * Both components stop the old pulse and reset the size before they start a new one, so pulses
 * never pile up.
 */
#include "meta/notifiers/notifier_bouncers.h"

#include "engine/ui/canvas/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace meta {

ENGINE_REGISTER(NotifierBouncerConfig)
ENGINE_REGISTER(UISimpleNotifierBouncer)
ENGINE_REGISTER(UIBorderBouncer)

Tween NotifierBouncerConfig::Pulse(Object& owner, RectTransform& rect, Vector2 sizeDelta) const {
    return Tween::Sequence(owner)
        .Append(UITweens::Resize(rect, sizeDelta, Duration()).Ease(Ease()))
        .AppendInterval(Interval())
        .Loops(Tween::FOREVER);
}

// Taken once, before a pulse can alter the size; StopFx returns to it and StartFx scales from it.
// With a factor of 1.5, a badge of 100 by 40 pulses towards 150 by 60.
void UISimpleNotifierBouncer::OnCreate() { _initialSize = _rectTransform->SizeDelta(); }

void UISimpleNotifierBouncer::OnEnable() {
    if (_config->AutoStart()) StartFx();
}

void UISimpleNotifierBouncer::StartFx() {
    StopFx();
    _config->Pulse(*this, *_rectTransform, _initialSize * _config->MaxSize());
}

void UISimpleNotifierBouncer::StopFx() {
    Tween::Kill(this);
    _rectTransform->SetSizeDelta(_initialSize);
}

void UIBorderBouncer::StartFx() {
    StopFx();
    _config->Pulse(*this, *_container, Vector2(_config->MaxSize()));
}

void UIBorderBouncer::StopFx() {
    Tween::Complete(this);
    _container->SetSizeDelta(Vector2(0));
}

void UIBorderBouncer::OnDisable() { Tween::Kill(this); }

} // namespace meta
