#pragma once

#include "engine/ui/canvas/ui_element.h"

namespace engine {

class Button;

/// Keeps the back key from the flow graph while it is on the screen. The one in front takes it, and clicks its button.
class BackKeyCatcher : public UIElement {
public:
    /// Gives the key to the catcher in front or, without one, fires the back action.
    static void DispatchBackKey();

private:
    void TakeKey() const;

    /// Without one the key does nothing.
    Ref<Button> _button;
    /// For the first screen, which has nothing behind it: the key sends the program to the background.
    bool _leavesProgram = false;

    ENGINE_COMPONENT(BackKeyCatcher, (UIElement), (_button, _leavesProgram))
};

} // namespace engine
