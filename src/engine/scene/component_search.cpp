/*
 * Walks up or down the hierarchy from one object and hands its components to a visitor until one
 * returns true.
 */
#include "engine/scene/component_search.h"

#include "engine/scene/game_object.h"

namespace engine {

// Skip works differently by direction. Upwards, an inactive object is passed over but the climb
// goes on. Downwards, a child that is switched off hides its whole branch, yet the starting object
// is searched even if inactive.
bool ComponentSearch::Search(const GameObject& object, EScope scope, EInactive inactive, Visitor visit, void* result) {
    const bool takesAll = inactive == EInactive::Include;
    if (scope != EScope::Ancestors || takesAll || object.IsActiveInHierarchy()) {
        for (const auto& component : object.Components()) {
            if (!component->_isRemoved && visit(*component, component->GetLifetime(), result)) return true;
        }
    }
    if (scope == EScope::Ancestors) {
        const Transform* parent = object.GetTransform().Parent();
        return parent && Search(parent->GetObject(), scope, inactive, visit, result);
    }
    if (scope == EScope::Self) return false;
    return std::ranges::any_of(object.GetTransform().Children(), [&](const Transform* child) {
        const GameObject& below = child->GetObject();
        return (takesAll || below.IsActiveSelf()) && Search(below, scope, inactive, visit, result);
    });
}

} // namespace engine
