/*
 * Gives interface cells one way of reacting to the pointer. Drag events are sent straight on as
 * messages, while the enter, press, release and exit handlers first update the state behind the
 * tint. A container listens to the messages, and derived views can listen to StateChanged or
 * override Select and Deselect.
 */
#pragma once

#include "engine/ui/pointer/pointer_event.h"
#include "framework/interface/ui_manager.h"

namespace engine {
class Graphic;
} // namespace engine

namespace framework {

// Declared without its body because the container's header includes this one; ui_slot.cpp includes
// the full template.
template <class Slot>
class UI_ContainerInterface;

/// A selectable cell that tints its graphic by its state, and announces what the pointer does to it.
class UI_Slot : public UserInterfaceBehaviour,
                public IBeginDragHandler,
                public IDragHandler,
                public IEndDragHandler,
                public IPointerEnterHandler,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerExitHandler {
public:
    enum class State { Normal, Highlighted, Pressed };

    struct Transition {
        Color NormalColor = Color::Gray;
        Color HighlightedColor = Color::Gray;
        Color PressedColor = Color::Gray;
        float FadeDuration = 0.1f;

        ENGINE_RECORD(Transition, (NormalColor, HighlightedColor, PressedColor, FadeDuration))
    };

    Message<UI_Slot&> Refresh;
    Message<UI_Slot&, const PointerEvent&> PointerDown;
    Message<UI_Slot&, const PointerEvent&> PointerUp;
    // Drag messages carry the event first and press messages the slot first, so listeners must
    // match that order.
    Message<const PointerEvent&, UI_Slot&> BeginDrag;
    Message<const PointerEvent&, UI_Slot&> Drag;
    Message<const PointerEvent&, UI_Slot&> EndDrag;
    // Sent at every refresh, even if the state is the same as before, as when a slot is selected.
    Message<State> StateChanged;

    Ref<UI_ContainerInterface<UI_Slot>> BaseParent() const;

    /// A selected slot looks highlighted in every state.
    virtual void Select();
    // Falls back to Highlighted if the pointer is over the slot, otherwise to Normal.
    virtual void Deselect();

    void OnBeginDrag(const PointerEvent& event) override { BeginDrag.Send(event, *this); }
    void OnDrag(const PointerEvent& event) override { Drag.Send(event, *this); }
    void OnEndDrag(const PointerEvent& event) override { EndDrag.Send(event, *this); }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // When not assigned, OnEnable looks for one on the same object. It can still be null, so test
    // it before use.
    Ref<Graphic> _Graphic;

private:
    void RefreshState(State state);
    Color StateColor() const;

    Transition m_Transition;

    // The last state given to RefreshState; it does not tell whether the slot is selected.
    State m_State = State::Normal;
    // Keeps the pressed state while the pointer leaves the slot with the button held.
    bool m_Pressed = false;
    bool m_Selected = false;
    bool m_PointerHovering = false;

    ENGINE_COMPONENT(UI_Slot, (UserInterfaceBehaviour), (_Graphic, m_Transition))
};

} // namespace framework
