/*
 * Adds a click callback to one button or to a list of them, and takes it away again. The list
 * forms call the single form for each element, so the rule for missing buttons is the same in
 * both.
 */
#pragma once

#include "engine/ui/widgets/button.h"
#include "prelude.h"

/// Click subscriptions for authored buttons. A missing button throws, unless `checkIfNull` is set.

namespace foundation::UIButtonsExtensions {

template <class Receiver, class Method>
void SubscribeButtonClick(Ref<Button> button, Receiver* receiver, Method method, bool checkIfNull = true) {
    // When checkIfNull is off, a null button gets through to the dereference, so it is reported
    // and not skipped.
    if (button || !checkIfNull) button->Clicked.Add(receiver, method);
}

template <class Receiver, class Method>
void UnsubscribeButtonClick(Ref<Button> button, Receiver* receiver, Method method, bool checkIfNull = true) {
    if (button || !checkIfNull) button->Clicked.Remove(receiver, method);
}

template <class Receiver, class Method>
void SubscribeButtonClick(const std::vector<Ref<Button>>& buttons, Receiver* receiver, Method method,
                          bool checkIfNull = true) {
    // If a missing button throws here, the buttons before it stay subscribed.
    for (const Ref<Button>& button : buttons) SubscribeButtonClick(button, receiver, method, checkIfNull);
}

template <class Receiver, class Method>
void UnsubscribeButtonClick(const std::vector<Ref<Button>>& buttons, Receiver* receiver, Method method,
                            bool checkIfNull = true) {
    // Needs the same buttons as when subscribing; one dropped from the list since then keeps its
    // callback.
    for (const Ref<Button>& button : buttons) UnsubscribeButtonClick(button, receiver, method, checkIfNull);
}

} // namespace foundation::UIButtonsExtensions
