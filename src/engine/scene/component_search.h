/*
 * Gives objects and components the same typed lookups. The public templates choose a scope and go
 * through First or All, which pass a small visitor to the one untemplated Search; the visitor
 * casts each component and stores the matches through a void pointer.
 */
#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;
class GameObject;

enum class EInactive { Skip, Include };

/// Finds components by class or interface. Searches start at the object itself and go depth first.
class ComponentSearch {
public:
    // Looks at inactive objects too, unlike the search in children, which skips them unless told
    // otherwise.
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(EScope::Self, EInactive::Include);
    }
    template <class T>
    Ref<T> GetComponentInChildren(EInactive inactive = EInactive::Skip) const {
        return First<T>(EScope::Descendants, inactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(EInactive inactive = EInactive::Include) const {
        return First<T>(EScope::Ancestors, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(EScope::Self, EInactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(EInactive inactive = EInactive::Skip) const {
        return All<T>(EScope::Descendants, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(EInactive inactive = EInactive::Include) const {
        return All<T>(EScope::Ancestors, inactive);
    }

protected:
    // The object itself, or the one that a component sits on. It must be set before any search,
    // which dereferences it; in a component's constructor it is still null.
    GameObject* _searched = nullptr;

private:
    enum class EScope { Self, Descendants, Ancestors };
    /// Returns true to end the search.
    using Visitor = bool (*)(Component& component, Lifetime lifetime, void* result);

    static bool Search(const GameObject& object, EScope scope, EInactive inactive, Visitor visit, void* result);

    template <class T>
    Ref<T> First(EScope scope, EInactive inactive) const {
        Ref<T> found;
        // Captures nothing, so that it converts to a plain function pointer; the result travels as
        // an argument instead. With auto& the cast is checked only when the template is used,
        // since Component is merely declared here. The cast is dynamic so that T may be an
        // interface unrelated to Component.
        const Visitor visit = [](auto& component, Lifetime lifetime, void* result) {
            T* match = dynamic_cast<T*>(&component);
            if (match) *static_cast<Ref<T>*>(result) = {match, lifetime};
            return match != nullptr;
        };
        Search(*_searched, scope, inactive, visit, &found);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> All(EScope scope, EInactive inactive) const {
        std::vector<Ref<T>> found;
        const Visitor visit = [](auto& component, Lifetime lifetime, void* result) {
            if (T* match = dynamic_cast<T*>(&component)) {
                static_cast<std::vector<Ref<T>>*>(result)->emplace_back(match, lifetime);
            }
            // Never ends the search, so that all the matches are gathered.
            return false;
        };
        Search(*_searched, scope, inactive, visit, &found);
        return found;
    }
};

} // namespace engine
