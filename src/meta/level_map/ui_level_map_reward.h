#pragma once

#include "engine/tween/tween.h"
#include "prelude.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace meta {

/// The gift beside a level that pays one.
class UILevelMapReward final : public Component {
public:
    void SetActive(bool isActive) { GetObject().SetActive(isActive); }
    /// Where it sits in its look, from its anchors.
    Vector2 LocalPosition() const;
    void SetPosition(Vector2 position);
    /// Back to its authored place.
    void ResetSetup() { SetPosition(_initialPosition); }
    Tween GetTransformTween(Vector2 position, float duration);

private:
    void OnCreate() override;

    Ref<RectTransform> _rectTransform;
    Vector2 _initialPosition{0};

    ENGINE_COMPONENT(UILevelMapReward, (Component), ())
};

} // namespace meta
