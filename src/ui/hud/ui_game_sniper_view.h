#pragma once

#include "foundation/views/ui_view_events_handler.h"
#include "prelude.h"

namespace engine {
class Canvas;
class RectTransform;
class UIView;
} // namespace engine

namespace ui {

class UIAimZoneTutorView;
class UISniperAimView;

/// The HUD of a sniper level: the zone in which aiming starts, its hint, and the scope.
class UIGameSniperView final : public Component {
public:
    void Validate() const override;

    void Show();
    void Hide();
    void EnterAimingView(bool isInstant);
    void ExitAimingView(bool isInstant);
    /// The HUD is laid out in screen pixels, so a touch is tested against it without a camera.
    bool IsPointInAimingArea(Vector2 screenPoint) const;
    void ChangeTutorState(bool isEnabled);
    /// So that the first look through the scope shows it at once.
    void ReadyScope() const;

private:
    void OnCreate() override;

    Ref<UIView> _view;
    Ref<Canvas> _modeCanvas;
    Ref<UISniperAimView> _aimView;
    Ref<RectTransform> _aimArea;
    Ref<UIAimZoneTutorView> _aimZoneTutorView;

    std::optional<foundation::UIViewEventsHandler> _viewEventsHandler;

    ENGINE_COMPONENT(UIGameSniperView, (Component), (_view, _modeCanvas, _aimView, _aimArea, _aimZoneTutorView))
};

} // namespace ui
