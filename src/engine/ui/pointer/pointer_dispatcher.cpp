/*
 * Turns each frame's mouse state and touches into handler calls on game objects. A target comes
 * from Pointers::Cast or from an aim stored earlier, and hover changes go out before Press, Drag
 * or Release acts on the Pointer record kept for that id. Press settles which objects get the rest
 * of the gesture, so later events reach them even when the pointer has moved off. The records
 * outlive the frame, and Release empties them for the next press.
 */
#include "engine/ui/pointer/pointer_dispatcher.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/screen.h"
#include "engine/ui/gui/gui_system.h"
#include "engine/ui/pointer/event_system.h"
#include "engine/ui/pointer/pointers.h"

namespace engine {
namespace {

// Button value 0 becomes -1 and 2 becomes -3, which keeps the mouse apart from finger ids.
int MouseId(EMouseButton button) { return -1 - static_cast<int>(button); }

GameObject* ParentOf(const GameObject& object) {
    Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->GetObject() : nullptr;
}

// An object counts as within itself. With null on either side the climb ends at null, so the
// answer is false.
bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    while (object && object != ancestor) object = ParentOf(*object);
    return object;
}

template <class Handler>
Handler* AsLive(const std::unique_ptr<Component>& component) {
    // The handler interfaces do not derive from Component, so only a dynamic cast can tell whether
    // a component implements one.
    return component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component.get()) : nullptr;
}

// Climbs from the object itself to the first one with a live component that implements at least
// one of the interfaces. Gives null past the root.
template <class... Handlers>
GameObject* FindHandler(GameObject* object) {
    const auto handles = [](const auto& component) { return (AsLive<Handlers>(component) || ...); };
    while (object && std::ranges::none_of(object->Components(), handles)) object = ParentOf(*object);
    return object;
}

template <class Handler>
void Send(GameObject* object, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
    // By index, because a handler may add components.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        if (Handler* handler = AsLive<Handler>(object->Components()[i])) Guarded([&] { (handler->*handle)(event); });
    }
}

} // namespace

void PointerDispatcher::Update() {
    AimWaitingTouches();
    if (Input::HasMouse()) UpdateMouse();
    for (const Touch& touch : Input::Touches()) {
        Pointer& pointer = PointerOf(touch.fingerId, EMouseButton::Left);
        Update(pointer, touch);
        // Comes after Update, because Release still needs the hovered object to decide on a click.
        // A lifted finger then leaves everything it was over.
        if (touch.IsOver()) Hover(pointer.event, nullptr);
    }
    // Those that were dropped or cancelled before their turn.
    std::erase_if(_aims, [](const Aim& aim) {
        return std::ranges::find(Input::WaitingTouches(), aim.serial, &Touch::serial) == Input::WaitingTouches().end();
    });
}

/// A touch lands on what the player saw under the finger, which is what the interface shows now, before this frame's
/// handlers change it, and not what it will show by the frame in which the touch's turn comes.
void PointerDispatcher::AimWaitingTouches() {
    for (const Touch& waiting : Input::WaitingTouches()) {
        // Serials must rise with each new touch: one that waits for several frames is aimed at
        // only in the first.
        if (waiting.phase != ETouchPhase::Began || waiting.serial <= _lastAimed) continue;
        _lastAimed = waiting.serial;
        _aims.push_back({waiting.serial, TargetOf(waiting)});
    }
}

GameObject* PointerDispatcher::TargetOf(const Touch& touch) {
    if (touch.phase == ETouchPhase::Began) {
        if (const auto aim = std::ranges::find(_aims, touch.serial, &Aim::serial); aim != _aims.end()) {
            // An aim serves once. Even a null target is returned as it is, without a fresh cast,
            // and it is read before the erase invalidates the iterator.
            GameObject* target = aim->target.Get();
            _aims.erase(aim);
            return target;
        }
    }
    return Global<GuiSystem>().CoversScreen() ? nullptr : Pointers::Cast(touch.position);
}

PointerDispatcher::Pointer& PointerDispatcher::PointerOf(int id, EMouseButton button) {
    const auto found = std::ranges::find(_pointers, id, [](const Pointer& pointer) { return pointer.event.pointerId; });
    return found != _pointers.end() ? *found : _pointers.emplace_back(Pointer{{.pointerId = id, .button = button}});
}

void PointerDispatcher::UpdateMouse() {
    const Vector2 position = Input::MousePosition();
    PointerEvent& hovering = PointerOf(MouseId(EMouseButton::Left), EMouseButton::Left).event;
    hovering.delta = position - std::exchange(hovering.position, position);
    // Copied, because PointerOf below may grow _pointers and leave the reference dangling.
    const Vector2 delta = hovering.delta;
    // The mouse hovers over nothing while a finger is down or the cursor is locked. In a frame
    // where all touches have just ended, its hover waits for the next frame.
    const bool hovers = std::ranges::all_of(Input::Touches(), &Touch::IsOver) && !Input::IsCursorLocked();
    if (!hovers || Input::Touches().empty()) Hover(hovering, hovers ? Pointers::Cast(position) : nullptr);

    for (const EMouseButton button : {EMouseButton::Right, EMouseButton::Middle}) {
        Pointer& pointer = PointerOf(MouseId(button), button);
        const auto update = [&](ETouchPhase phase) { Update(pointer, {MouseId(button), phase, position, delta}); };
        if (Input::WasMousePressed(button)) {
            update(ETouchPhase::Began);
        } else if (Input::IsMouseHeld(button)) {
            update(ETouchPhase::Moved);
        }
        // Not an else branch: a press and release within one frame must send both Began and Ended.
        if (Input::WasMouseReleased(button)) update(ETouchPhase::Ended);
    }
}

void PointerDispatcher::Update(Pointer& pointer, const Touch& touch) {
    PointerEvent& event = pointer.event;
    event.position = touch.position;
    event.delta = touch.delta;
    GameObject* target = TargetOf(touch);
    if (event.button == EMouseButton::Left) Hover(event, target);
    // The right and middle buttons skip Hover, so they get their target here without enter or exit
    // events.
    event.hovered = target;

    if (touch.phase == ETouchPhase::Began) return Press(pointer);
    // Movement is handled before the release, so the last stretch of a drag still arrives ahead of
    // its end.
    if (touch.delta != Vector2(0)) Drag(pointer);
    if (touch.IsOver()) Release(pointer, touch.phase == ETouchPhase::Ended);
}

// Common ancestors hear nothing: moving from button A to button B in the same panel sends an exit
// to A and an enter to B, but none to the panel. Both loops run from the innermost object
// outwards.
void PointerDispatcher::Hover(PointerEvent& event, GameObject* target) {
    GameObject* previous = std::exchange(event.hovered, target);
    for (GameObject* left = previous; left && !IsWithin(target, left); left = ParentOf(*left))
        Send(left, &IPointerExitHandler::OnPointerExit, event);
    for (GameObject* entered = target; entered && !IsWithin(previous, entered); entered = ParentOf(*entered))
        Send(entered, &IPointerEnterHandler::OnPointerEnter, event);
}

void PointerDispatcher::Press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    event.pressPosition = event.position;
    event.isDragging = false;
    // The three searches climb separately, so a button inside a list can be the pressed object
    // while the list is the draggable one.
    pointer.pressed = FindHandler<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(event.hovered);
    pointer.clickable = FindHandler<IPointerClickHandler>(event.hovered);
    pointer.draggable = FindHandler<IBeginDragHandler, IDragHandler, IEndDragHandler>(event.hovered);
    Send(pointer.pressed, &IPointerDownHandler::OnPointerDown, event);
}

void PointerDispatcher::Drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (!pointer.draggable) return;
    if (!event.isDragging) {
        const bool takesOver = pointer.pressed && pointer.pressed.Get() != pointer.draggable.Get();
        const float threshold = EventSystem::DragThreshold() * Math::Min(Screen::Size().x, Screen::Size().y);
        // At the default share of 0.02, a 1920 x 1080 screen gives 21.6 pixels: 15 pixels of
        // movement leave the button pressed, 22 hand the gesture to the list. Without a rival
        // pressed object, dragging starts at the first movement.
        if (takesOver && Math::Distance(event.position, event.pressPosition) < threshold) return;
        event.isDragging = true;
        if (takesOver) {
            // Both fields are cleared so that Release sends the button neither a click nor a
            // second pointer up.
            pointer.clickable = nullptr;
            Send(std::exchange(pointer.pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
        }
        Send(pointer.draggable, &IBeginDragHandler::OnBeginDrag, event);
    }
    Send(pointer.draggable, &IDragHandler::OnDrag, event);
}

void PointerDispatcher::Release(Pointer& pointer, bool mayClick) {
    PointerEvent& event = pointer.event;
    Send(pointer.pressed, &IPointerUpHandler::OnPointerUp, event);
    // A click needs the pointer to be released over the same click handler it was pressed on. If
    // both are null, Send does nothing.
    if (mayClick && FindHandler<IPointerClickHandler>(event.hovered) == pointer.clickable.Get())
        Send(pointer.clickable, &IPointerClickHandler::OnPointerClick, event);
    if (event.isDragging) Send(pointer.draggable, &IEndDragHandler::OnEndDrag, event);
    // Reset only now, so the up, click and end handlers can still see that a drag was under way.
    event.isDragging = false;
    pointer.pressed = pointer.clickable = pointer.draggable = nullptr;
}

} // namespace engine
