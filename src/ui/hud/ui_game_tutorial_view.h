#pragma once

#include "prelude.h"

namespace engine {
class CanvasGroup;
} // namespace engine

namespace ui {

/// The overlay with the moving finger, which fades in and out.
class UIGameTutorialView final : public Component {
public:
    void Validate() const override;

    bool IsShown() const { return _isShown; }
    void SetActiveState(bool show, bool immediately = false, bool force = false);

private:
    void OnCreate() override { SetActiveState(false, true, true); }
    void OnDisable() override;

    Ref<GameObject> _object;
    Ref<CanvasGroup> _canvasGroup;
    bool _isShown = false;

    ENGINE_COMPONENT(UIGameTutorialView, (Component), (_object, _canvasGroup))
};

} // namespace ui
