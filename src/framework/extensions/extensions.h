#pragma once

#include <optional>
#include <string>
#include <vector>

#include "prelude.h"

namespace engine {
class Collider;
} // namespace engine

namespace framework::Extensions {

/// Puts the transform at its parent's origin, unturned and unscaled.
void ResetLocal(Transform& transform, bool clearParent);
/// The same at the world's origin.
void ResetWorld(Transform& transform, bool clearParent);
/// A child of that name, or else the first found depth first.
Ref<Transform> FindDeepChild(const Transform& parent, std::string_view childName);

/// Fills the list with every collider in the sphere, triggers included.
void OverlapSphere(Vector3 center, float radius, LayerMask mask, std::vector<Collider*>& colliders);

/// "m_maxSpeed2" becomes "max Speed 2".
std::string DoInspectorLikeNameFormat(std::string_view name);

/// The limits themselves are outside.
constexpr bool IsInRangeLimits(float value, float lower, float upper) { return lower < value && value < upper; }

template <class T>
std::optional<std::vector<T>> CopyOther(const std::vector<T>& toCopy) {
    return toCopy.empty() ? std::nullopt : std::optional(toCopy);
}

template <class List>
bool IndexIsValid(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

} // namespace framework::Extensions
