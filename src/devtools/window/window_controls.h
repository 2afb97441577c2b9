#pragma once

#include "devtools/window/window.h"
#include "engine/ui/pointer/pointer_event.h"

namespace engine {
class Toggle;
}

namespace devtools {

class FullView;
class MainView;

/// The bar's handle: a tap slides the bar in or out, and a long press opens the full view.
class SwitchScreenModeButton final : public DebugToolBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override { _window = GetComponentInParent<Window>(); }
    void OnUpdate() override;

    float _longTapThreshold = 0.5f;
    Ref<Window> _window;
    bool _wasDown = false;
    bool _wasLongDown = false;
    double _downTimestamp = 0;

    ENGINE_COMPONENT(SwitchScreenModeButton, (DebugToolBehaviour), (_longTapThreshold))
};

/// Leaves the full view for the mode before it.
class CloseFullScreenButton final : public DebugToolBehaviour, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override { _window = GetComponentInParent<Window>(); }

    Ref<Window> _window;

    ENGINE_COMPONENT(CloseFullScreenButton, (DebugToolBehaviour), ())
};

/// Slides the bar in or out when it is dragged across its edge.
class DragHandler final : public DebugToolBehaviour, public IDragHandler {
public:
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;

    /// Pixels in one event.
    float _threshold = 0.3f;
    Ref<MainView> _view;
    Ref<Window> _window;

    ENGINE_COMPONENT(DragHandler, (DebugToolBehaviour), (_threshold))
};

/// Makes the toggle beside it choose one edge for the bar. It is on exactly while that edge is the chosen one.
class PlacingSwitcherToggle final : public DebugToolBehaviour {
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnValueChanged(bool isOn);

    ScreenPlacing _placingType = ScreenPlacing::Up;
    Ref<Window> _window;
    Ref<Toggle> _toggle;

    ENGINE_COMPONENT(PlacingSwitcherToggle, (DebugToolBehaviour), (_placingType))
};

/// Opens one tab of the full view.
class SwitchPanelButton final : public DebugToolBehaviour, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;

    std::string _panelName;
    Ref<FullView> _fullView;

    ENGINE_COMPONENT(SwitchPanelButton, (DebugToolBehaviour), (_panelName))
};

} // namespace devtools
