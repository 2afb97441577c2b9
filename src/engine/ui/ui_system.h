#pragma once

#include "engine/core/ref.h"
#include "engine/ui/pointer/pointer_dispatcher.h"

namespace engine {

/// The interface's share of the frame loop.
class UISystem : public Object {
public:
    UISystem();

    /// First in a frame: takes in what was fed to Input, and sends pointer events and the back key.
    void HandleInput();
    /// After the late callbacks.
    void Update();

private:
    PointerDispatcher _pointers;
};

} // namespace engine
