#pragma once

#include <vector>

#include "engine/ui/pointer/pointer_event.h"

/// Questions about what lies under a screen point. To call a handler by hand, find it by its interface and call it.
namespace engine::Pointers {

/// The nearest pointer target, or null.
GameObject* Cast(Vector2 point);
/// Nearest first.
std::vector<Ref<GameObject>> CastAll(Vector2 point);
bool IsFingerOverUI(int fingerId);

} // namespace engine::Pointers
