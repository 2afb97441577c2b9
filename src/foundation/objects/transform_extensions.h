#pragma once

#include "prelude.h"

namespace foundation::TransformExtensions {

/// A direct child or a path of them; failing that, the first match below each child in turn.
Ref<Transform> FindDeepChild(const Transform& parent, std::string_view name);
/// Every node of that name down to `depth` levels below the root, level by level.
std::vector<Ref<Transform>> FindAll(const Transform& root, std::string_view name, int depth);

void DestroyAllChildren(const Transform& transform);
void SetActiveAllChildren(const Transform& transform, bool isActive);
inline void Unchild(Transform& transform) { transform.SetParent(nullptr); }

/// A new component of the original's class. None of its fields is copied.
template <class T>
T& CopyComponent(const T& original, GameObject& destination) {
    Component& copy = destination.AddHeldComponent(typeid(original));
    destination.Release(copy);
    return static_cast<T&>(copy);
}

} // namespace foundation::TransformExtensions
