/*
 * Forwards the engine's pointer callbacks as events that carry the pointer id as the finger id. It
 * keeps no record of the fingers; PlayerInput listens and does the matching of downs and ups.
 */
#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "player/input/player_input_touch_data.h"

namespace player {

/// The invisible area of the screen that takes the player's fingers during a run.
class UIPlayerInputView final : public Component,
                                public IPointerDownHandler,
                                public IPointerUpHandler,
                                public IBeginDragHandler,
                                public IDragHandler,
                                public IEndDragHandler {
public:
    // PlayerInput answers this by ending all touches, so it need not wait for releases from a view
    // that is switched off.
    Event<> Disabled;
    Event<PlayerInputTouchData> PointerDown;
    Event<PlayerInputTouchData> PointerUp;
    // PlayerInput listens to neither this nor EndDrag, as it counts a finger as held from down to
    // up, dragged or not.
    Event<PlayerInputTouchData> BeginDrag;
    Event<PlayerInputDragData> Drag;
    Event<PlayerInputTouchData> EndDrag;

    void Validate() const override;

    void OnPointerDown(const PointerEvent& event) override { PointerDown({event.pointerId, event.position}); }
    void OnPointerUp(const PointerEvent& event) override { PointerUp({event.pointerId, event.position}); }
    void OnBeginDrag(const PointerEvent& event) override { BeginDrag({event.pointerId, event.position}); }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { EndDrag({event.pointerId, event.position}); }

private:
    void OnDisable() override { Disabled(); }

    /// Pixels for a unit of scaled drag.
    Vector2 Scales() const;

    ENGINE_COMPONENT(UIPlayerInputView, (Component), ())
};

} // namespace player
