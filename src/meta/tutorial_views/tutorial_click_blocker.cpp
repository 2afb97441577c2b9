/*
 * Stands between the pointer and the interface during a tutorial: it casts the event's position
 * into the screen, looks for tutorial buttons at or above each hit, and calls the handlers of
 * those in the current step. Down and click events are filtered afresh, while an up event goes to
 * whatever received the last down.
 */
#include "meta/tutorial_views/tutorial_click_blocker.h"

#include <algorithm>

#include "engine/ui/pointer/pointers.h"
#include "meta/tutorial/tutorial_step_system.h"
#include "meta/tutorial_views/ui_tutorial_button.h"

namespace meta {

ENGINE_REGISTER(TutorialClickBlocker)

void TutorialClickBlocker::Construct(TutorialStepSystem& stepSystem) { _stepSystem = stepSystem; }

/// All are found before any is called, and each once though several hits lead to it: a click can end the step, and
/// one touch must neither act in two steps nor press a button twice.
template <class Handler>
std::vector<Ref<Handler>> TutorialClickBlocker::FilterEventData(const PointerEvent& event) const {
    std::vector<Ref<Handler>> allowed;
    // A drag reaches nothing, so a swipe that ends on an allowed button does not click it.
    if (event.isDragging) return allowed;
    for (const Ref<GameObject>& hit : Pointers::CastAll(event.position)) {
        // The hit may be a child such as an icon or a label, so the button is searched for up the
        // hierarchy.
        for (const Ref<UITutorialButton>& button : hit->GetComponentsInParent<UITutorialButton>()) {
            if (!_stepSystem->IsElementInCurrentStep(button->Id(), button->Parameter())) continue;
            // Handlers are taken from the button's own object, not from the child that was hit.
            for (const Ref<Handler>& handler : button->GetComponents<Handler>()) {
                const bool isEnabled = handler.template As<Component>()->IsEnabled();
                // Compared by address: two hits under one button with a single handler leave one
                // entry.
                if (isEnabled && !std::ranges::count(allowed, handler.Get(), &Ref<Handler>::Get))
                    allowed.push_back(handler);
            }
        }
    }
    return allowed;
}

void TutorialClickBlocker::OnPointerDown(const PointerEvent& event) {
    // Kept for OnPointerUp, because the step may change or the finger may move off the button
    // before the release.
    _pointerDownHandlers = FilterEventData<IPointerDownHandler>(event);
    for (const auto& handler : _pointerDownHandlers) handler->OnPointerDown(event);
}

void TutorialClickBlocker::OnPointerUp(const PointerEvent& event) {
    for (const auto& pressed : _pointerDownHandlers) {
        // A handler that takes pointer-down need not take pointer-up; the cast gives null for
        // those and they are skipped.
        if (const auto handler = pressed.As<IPointerUpHandler>()) handler->OnPointerUp(event);
    }
}

void TutorialClickBlocker::OnPointerClick(const PointerEvent& event) {
    for (const auto& handler : FilterEventData<IPointerClickHandler>(event)) handler->OnPointerClick(event);
}

std::vector<Ref<GameObject>> TutorialClickBlocker::RelayedAt(Vector2 point) const {
    std::vector<Ref<GameObject>> relayed;
    // Uses the same filter as OnPointerClick, so the answer agrees with what a click at this point
    // would reach. An object with two click handlers is listed twice.
    for (const auto& handler : FilterEventData<IPointerClickHandler>({.position = point}))
        relayed.emplace_back(handler.As<Component>()->GetObject());
    return relayed;
}

} // namespace meta
