#pragma once

#include "prelude.h"

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace enemies {

/// One pooled marker. Its z axis is turned towards the zombie, in the plane of the screen.
class UIEnemyHudTargetView final : public Component {
public:
    void Validate() const override { Require(_transform && _canvasGroup, "a marker needs a rectangle and a group"); }

    bool IsVisible() const;
    /// In pixels.
    Vector2 Size() const;
    /// With `ignoreZ` it keeps its own depth.
    void ChangePosition(Vector3 position, bool ignoreZ);
    void ChangeRotation(Quaternion rotation);
    void ChangeVisible(bool isVisible, bool isImmediate);

private:
    void OnEnable() override;
    void OnUpdate() override;

    Ref<RectTransform> _transform;
    Ref<CanvasGroup> _canvasGroup;
    /// Markers come and go with every turn of the head, so the fade is no tween, which would allocate.
    float _targetAlpha = 0;

    ENGINE_COMPONENT(UIEnemyHudTargetView, (Component), (_transform, _canvasGroup))
};

/// The canvas that holds the markers.
class UIEnemiesHudTargetsContainer final : public Component {
public:
    void Validate() const override { Require(_container, "the container is missing"); }

    RectTransform& Container() const { return *_container; }

private:
    Ref<RectTransform> _container;

    ENGINE_COMPONENT(UIEnemiesHudTargetsContainer, (Component), (_container))
};

} // namespace enemies
