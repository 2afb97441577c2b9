/*
 * Helpers for transforms, sphere queries and readable field names, none of which keeps state
 * between calls.
 */
#include "framework/extensions/extensions.h"

#include "engine/physics/physics.h"

namespace framework::Extensions {
namespace {

bool IsUpper(char letter) { return letter >= 'A' && letter <= 'Z'; }
bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }

// A capital or a space never has a break after it, so runs of capitals stay whole: "HTTPPort80"
// becomes "HTTPPort 80".
bool IsWordBreak(char previous, char next) {
    if (previous == ' ' || IsUpper(previous)) return false;
    return IsUpper(next) || (IsDigit(next) && !IsDigit(previous));
}

} // namespace

void ResetLocal(Transform& transform, bool clearParent) {
    // Detaching comes first, as the local pose is relative to whatever parent remains.
    if (clearParent) transform.SetParent(nullptr);
    transform.SetLocalPose(Math::Zero, Math::Identity);
    transform.SetLocalScale(Math::One);
}

void ResetWorld(Transform& transform, bool clearParent) {
    ResetLocal(transform, clearParent);
    transform.SetPose(Math::Zero, Math::Identity);
}

// Tests every direct child before going deeper, so a child wins over a grandchild of the same name
// under an earlier sibling.
Ref<Transform> FindDeepChild(const Transform& parent, std::string_view childName) {
    for (Transform* child : parent.Children()) {
        if (child->GetObject().Name() == childName) return child;
    }
    for (const Transform* child : parent.Children()) {
        if (const Ref<Transform> found = FindDeepChild(*child, childName)) return found;
    }
    return nullptr;
}

void OverlapSphere(Vector3 center, float radius, LayerMask mask, std::vector<Collider*>& colliders) {
    // A full list may have been cut short, so the query repeats with double the room until some is
    // left over: exactly 64 hits lead to a second try with 128.
    for (size_t room = 64;; room *= 2) {
        colliders.resize(room);
        colliders.resize(Physics::OverlapSphere(center, radius, colliders, mask));
        if (colliders.size() < room) return;
    }
}

std::string DoInspectorLikeNameFormat(std::string_view name) {
    if (name.size() > 2 && name.starts_with("m_")) name.remove_prefix(2);
    if (name.size() > 1 && name.starts_with('_')) name.remove_prefix(1);
    std::string words;
    for (const char letter : name) {
        if (!words.empty() && IsWordBreak(words.back(), letter)) words += ' ';
        words += letter;
    }
    return words;
}

} // namespace framework::Extensions
