#pragma once

#include "engine/core/curve.h"
#include "engine/tween/tween.h"
#include "prelude.h"

namespace engine {
class RectTransform;
}

namespace meta {

/// A pulse, and the pause after it.
class NotifierBouncerConfig final : public Asset {
public:
    void Validate() const override {
        Require(_duration > 0 && !_ease.keys.empty(), "a pulse needs a duration and a curve");
    }

    bool AutoStart() const { return _autoStart; }
    /// Seconds of pause after each pulse.
    float Interval() const { return _interval; }
    /// Seconds of one pulse.
    float Duration() const { return _duration; }
    const Curve& Ease() const { return _ease; }
    /// A factor for a badge, a length for a tutorial border.
    float MaxSize() const { return _maxSize; }
    /// Endless, and the owner's to kill.
    Tween Pulse(Object& owner, RectTransform& rect, Vector2 sizeDelta) const;

private:
    bool _autoStart = true;
    float _interval = 1.5f;
    float _duration = 2;
    float _maxSize = 1.5f;
    Curve _ease;

    ENGINE_ASSET(NotifierBouncerConfig, (Asset), (_autoStart, _interval, _duration, _maxSize, _ease))
};

/// Makes a badge pulse.
class UISimpleNotifierBouncer final : public Component {
public:
    void StartFx();
    void StopFx();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopFx(); }

    Ref<RectTransform> _rectTransform;
    Ref<NotifierBouncerConfig> _config;
    Vector2 _initialSize{0};

    ENGINE_COMPONENT(UISimpleNotifierBouncer, (Component), (_rectTransform, _config))
};

/// Makes a stretched border pulse beyond its parent.
class UIBorderBouncer final : public Component {
public:
    void StartFx();
    /// Completes the pulse, and leaves the border at its parent's size.
    void StopFx();
    void Activate() { StartFx(); }
    void Deactivate() { StopFx(); }

private:
    void OnDisable() override;

    Ref<RectTransform> _container;
    Ref<NotifierBouncerConfig> _config;

    ENGINE_COMPONENT(UIBorderBouncer, (Component), (_container, _config))
};

} // namespace meta
