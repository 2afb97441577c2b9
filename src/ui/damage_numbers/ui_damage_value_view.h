#pragma once

#include "prelude.h"

namespace engine {
class Camera;
class CanvasGroup;
class Text;
struct Curve;
} // namespace engine

namespace ui {

/// Everything that one number needs. The curves belong to configs.
struct DamageValueViewData {
    Vector3 Position{0};
    /// As it is shown.
    float DamageAmount = 0;
    Color TextColor;
    float FontSize = 0;
    float DeltaDuration = 0;
    const Curve* ScaleCurve = nullptr;
    const Curve* AlphaCurve = nullptr;
    const Curve* DeltaPositionXCurve = nullptr;
    /// In canvas units.
    Vector2 DeltaPosition{0};
};

/// One number, which stays over its point of the world while it drifts, fades and shrinks.
class UIDamageValueView final : public Component {
public:
    Event<UIDamageValueView&> Played;

    void Validate() const override;

    void Setup(Camera& targetCamera, const DamageValueViewData& data);
    void Play();
    void ReleaseView();
    /// The point of the screen where the target camera sees a point of the world.
    Vector3 GetPosition(Vector3 worldPoint) const;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override { FollowPoint(); }
    void FollowPoint();
    void KeepOnScreen();
    void Animate(float progress);
    void Reset();

    Ref<Transform> _containerTransform;
    Ref<Text> _valueText;
    Ref<CanvasGroup> _canvasGroup;

    Vector3 _targetPosition{0};
    Ref<Camera> _targetCamera;
    const Curve* _scaleCurve = nullptr;
    const Curve* _fadeCurve = nullptr;
    const Curve* _offsetXCurve = nullptr;
    Vector3 _defaultScale{1};
    /// In canvas units: sideways and up.
    Vector2 _deltaPosition{0};
    float _deltaDuration = 0;

    ENGINE_COMPONENT(UIDamageValueView, (Component), (_containerTransform, _valueText, _canvasGroup))
};

} // namespace ui
