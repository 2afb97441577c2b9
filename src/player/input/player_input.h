#pragma once

#include "player/input/player_input_touch_data.h"

#include <vector>

namespace foundation {
class LifecycleEventsHandler;
} // namespace foundation

namespace player {

class UIPlayerInputView;
struct PlayerInputModel;

/// The fingers on the input view. Every finger that goes down also goes up, if need be by force.
class PlayerInput final : public Object, public IInitializable, public IDisposable {
public:
    /// The view was switched off, and all touches have been ended.
    Event<> Disabled;
    Event<PlayerInputTouchData> TouchUpped;
    Event<PlayerInputTouchData> TouchDowned;
    Event<PlayerInputDragData> TouchDragged;

    PlayerInput(UIPlayerInputView& view, PlayerInputModel& model,
                foundation::LifecycleEventsHandler& lifecycleEventsHandler);

    void Initialize() override;
    void Dispose() override;

    float Sensitivity() const;

    void TouchDown(PlayerInputTouchData touch);
    void TouchUp(PlayerInputTouchData touch);
    void TouchDrag(PlayerInputDragData drag);
    void BreakCurrentTouches();

private:
    void OnViewDisabled();
    void OnApplicationFocusChanged(bool hasFocus);

    Ref<UIPlayerInputView> _view;
    PlayerInputModel& _model;
    Ref<foundation::LifecycleEventsHandler> _lifecycleEventsHandler;
    /// Where each finger was last, in the order in which they went down.
    std::vector<PlayerInputTouchData> _activeTouches;
};

} // namespace player
