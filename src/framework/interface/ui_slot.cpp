/*
 * Turns pointer events and selection into a state, a tint and messages. Changes of state go
 * through RefreshState, which stores the state, fades the graphic and sends StateChanged.
 * Selection is kept apart from the state and outranks it when the colour is chosen.
 */
#include "framework/interface/ui_slot.h"

#include "engine/ui/graphics/graphic.h"
#include "framework/interface/ui_container_interface.h"

namespace framework {

ENGINE_REGISTER(UI_Slot)

Ref<UI_ContainerInterface<UI_Slot>> UI_Slot::BaseParent() const {
    return GetComponentInParent<UI_ContainerInterface<UI_Slot>>();
}

void UI_Slot::Select() {
    m_Selected = true;
    // The state stays as it was; refreshing it picks the colour again now that m_Selected is set.
    RefreshState(m_State);
}

void UI_Slot::Deselect() {
    m_Selected = false;
    RefreshState(m_PointerHovering ? State::Highlighted : State::Normal);
}

void UI_Slot::OnPointerEnter(const PointerEvent&) {
    m_PointerHovering = true;
    // A slot that is still held keeps its pressed look when the pointer comes back.
    if (!m_Pressed) RefreshState(State::Highlighted);
}

void UI_Slot::OnPointerDown(const PointerEvent& event) {
    // Other buttons leave the look alone, but their press is still announced below.
    if (event.button == EMouseButton::Left) {
        m_Pressed = true;
        RefreshState(State::Pressed);
    }
    PointerDown.Send(*this, event);
}

void UI_Slot::OnPointerUp(const PointerEvent& event) {
    m_Pressed = false;
    RefreshState(event.hovered == &GetObject() ? State::Highlighted : State::Normal);
    PointerUp.Send(*this, event);
}

void UI_Slot::OnPointerExit(const PointerEvent&) {
    m_PointerHovering = false;
    RefreshState(m_Pressed ? State::Pressed : State::Normal);
}

void UI_Slot::OnEnable() {
    if (!_Graphic) _Graphic = GetComponent<Graphic>();
    if (_Graphic) _Graphic->SetTint(m_Transition.NormalColor);
}

void UI_Slot::OnDisable() {
    if (_Graphic) _Graphic->SetTint(Color::White);
}

void UI_Slot::RefreshState(State state) {
    m_State = state;
    if (_Graphic) _Graphic->CrossFadeTint(StateColor(), m_Transition.FadeDuration);
    StateChanged.Send(state);
}

Color UI_Slot::StateColor() const {
    // Selection is tested first, so a selected slot does not show the pressed colour.
    if (m_Selected || m_State == State::Highlighted) return m_Transition.HighlightedColor;
    return m_State == State::Pressed ? m_Transition.PressedColor : m_Transition.NormalColor;
}

} // namespace framework
