#pragma once

#include "devtools/panel/base_dev_tool.h"

namespace engine {
class CanvasGroup;
}

namespace devtools {

/// Two switches for taking pictures: whether the interface is drawn, and whether buttons animate in.
class UICanvasesVisibleDevTool final : public BaseDevTool {
public:
    Event<bool> VisibleStateChanged;
    Event<bool> ButtonsAnimatedStateChanged;

    explicit UICanvasesVisibleDevTool(DevToolController* controller) : BaseDevTool(controller, "APP", "UI") {}

    bool IsVisible() const { return _isVisible; }
    bool AreButtonsAnimated() const { return _areButtonsAnimated; }
    void ShowUI() { SetVisibleState(true); }
    void HideUI() { SetVisibleState(false); }
    void SetVisibleState(bool isVisible);
    void ToggleButtonsAnimatedState();

private:
    void DrawGUI() override;

    bool _isVisible = true;
    bool _areButtonsAnimated = true;
};

/// Makes the canvas group beside it transparent while the tool hides the interface. It still takes touches.
class UICanvasVisibleListener final : public Component {
public:
    void Construct(UICanvasesVisibleDevTool& disabler) { _disabler = disabler; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnVisibleStateChanged(bool isVisible);

    Ref<UICanvasesVisibleDevTool> _disabler;
    Ref<CanvasGroup> _canvasGroup;

    ENGINE_COMPONENT(UICanvasVisibleListener, (Component), ())
};

/// Binds the UICanvasesVisibleDevTool.
class UICanvasesVisibleDevToolComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

    ENGINE_COMPONENT(UICanvasesVisibleDevToolComponentInstaller, (ComponentInstaller), ())
};

} // namespace devtools
