#pragma once

#include <string>

#include "engine/ui/canvas/ui_element.h"
#include "engine/ui/views/ui_motion.h"

namespace engine {

enum class EViewState { Visible, Hidden, IsShowing, IsHiding };
ENGINE_ENUM(EViewState, Visible, Hidden, IsShowing, IsHiding)

/// A screen, or part of one, that is shown and hidden as a whole. Author it active: it starts hidden, and deactivates
/// its object only after every component on it has had its first-frame callback.
class UIView : public UIElement {
public:
    Event<> ShowStarted;
    Event<> ShowFinished;
    Event<> HideStarted;
    Event<> HideFinished;

    /// "Category/Name". Several views may share one.
    const std::string& Id() const { return _id; }
    std::string_view Category() const;
    std::string_view ViewName() const;

    EViewState State() const { return _state; }
    /// Fully shown.
    bool IsVisible() const { return _state == EViewState::Visible; }
    bool IsHidden() const { return _state == EViewState::Hidden; }
    /// Showing or visible.
    bool IsUp() const { return IsVisible() || _state == EViewState::IsShowing; }

    /// The started event is raised inside the call. A repeated call does nothing, but an instant one cuts the
    /// animation short; turning round half way drops the other direction's finished event.
    void Show() { Turn(true, false); }
    void Hide() { Turn(false, false); }
    void InstantShow() { Turn(true, true); }
    void InstantHide() { Turn(false, true); }

    void Affect(Inheritance& inheritance) const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void Turn(bool isUp, bool isInstant);
    void Finish();
    void DeactivateIfHidden();

    std::string _id;
    /// Played backwards to hide.
    UIMotion _motion;
    float _hideDuration = 0.15f;
    bool _startVisible = false;
    bool _deactivateWhenHidden = true;

    EViewState _state = EViewState::Hidden;
    float _progress = 0;
    /// Still in the frame of its first-frame callback, or before it.
    bool _isNew = true;

    ENGINE_COMPONENT(UIView, (UIElement), (_id, _motion, _hideDuration, _startVisible, _deactivateWhenHidden))
};

} // namespace engine
