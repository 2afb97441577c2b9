#pragma once

#include <vector>

#include "engine/ui/pointer/pointer_event.h"

namespace engine {

/// Turns each frame's touches and mouse into events for the objects under them.
class PointerDispatcher {
public:
    void Update();

private:
    struct Pointer {
        PointerEvent event;
        Ref<GameObject> pressed;
        Ref<GameObject> clickable;
        Ref<GameObject> draggable;
    };

    Pointer& PointerOf(int id, EMouseButton button);
    void UpdateMouse();
    void Update(Pointer& pointer, const Touch& touch);
    static void Hover(PointerEvent& event, GameObject* target);
    static void Press(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);

    std::vector<Pointer> _pointers;
};

} // namespace engine
