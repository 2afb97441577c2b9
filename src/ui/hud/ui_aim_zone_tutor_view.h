#pragma once

#include "prelude.h"

namespace engine {
class Animator;
class CanvasGroup;
} // namespace engine

namespace ui {

/// A finger that shows an idle sniper where to press.
class UIAimZoneTutorView final : public Component {
public:
    void Validate() const override;

    void ChangeState(bool isEnabled);

private:
    void OnDisable() override;
    void ResetHint();

    /// Real seconds.
    float _maxInactiveTime = 5;
    Ref<Transform> _container;
    Ref<Transform> _fingerContainer;
    Ref<CanvasGroup> _fingerGroup;
    Ref<Animator> _containerAnimator;

    ENGINE_COMPONENT(UIAimZoneTutorView, (Component),
                     (_maxInactiveTime, _container, _fingerContainer, _fingerGroup, _containerAnimator))
};

} // namespace ui
