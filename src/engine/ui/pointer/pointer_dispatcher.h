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

    /// What a touch that waits for its turn landed on.
    struct Aim {
        std::uint64_t serial;
        Ref<GameObject> target;
    };

    Pointer& PointerOf(int id, EMouseButton button);
    void AimWaitingTouches();
    GameObject* TargetOf(const Touch& touch);
    void UpdateMouse();
    void Update(Pointer& pointer, const Touch& touch);
    static void Hover(PointerEvent& event, GameObject* target);
    static void Press(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);

    std::vector<Pointer> _pointers;
    std::vector<Aim> _aims;
    std::uint64_t _lastAimed = 0;
};

} // namespace engine
