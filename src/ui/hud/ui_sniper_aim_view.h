#pragma once

#include "prelude.h"

namespace engine {
class CanvasGroup;
} // namespace engine

namespace ui {

/// The scope that covers the screen while the sniper aims.
class UISniperAimView final : public Component {
public:
    void Validate() const override;

    void Show(bool instant) { SetAlpha(1, instant); }
    void Hide(bool instant) { SetAlpha(0, instant); }

private:
    void SetAlpha(float alpha, bool instant);

    Ref<CanvasGroup> _canvasGroup;
    float _showAnimationDuration = 0.3f;

    ENGINE_COMPONENT(UISniperAimView, (Component), (_canvasGroup, _showAnimationDuration))
};

} // namespace ui
