#pragma once

#include "prelude.h"

namespace engine {
class Button;
class UIAnimator;
} // namespace engine

namespace devtools {
class UICanvasesVisibleDevTool;
} // namespace devtools

namespace ui {

/// A button that animates in whenever it is enabled, and cannot be clicked until it has arrived.
class UIAnimatedButton final : public Component {
public:
    Event<> Clicked;

    void Construct(devtools::UICanvasesVisibleDevTool& uiDevTool);
    void Validate() const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void SetAnimated(bool isAnimated);

    Ref<Button> _button;
    Ref<UIAnimator> _animator;
    Ref<devtools::UICanvasesVisibleDevTool> _uiDevTool;

    ENGINE_COMPONENT(UIAnimatedButton, (Component), (_button, _animator))
};

} // namespace ui
