/*
 * Searches a transform's descendants by name, and acts on its direct children as a group.
 * FindDeepChild goes depth first by way of FindChild, while FindAll goes breadth first.
 */
#include "foundation/objects/transform_extensions.h"

namespace foundation::TransformExtensions {

namespace {

Transform* FindChild(const Transform& parent, std::string_view path) {
    const size_t slash = path.find('/');
    for (Transform* child : parent.Children()) {
        // Without a slash, substr(0, npos) is the whole name. For "a/b" the first child named "a"
        // decides: "b" is sought only under it, even if a later "a" has one.
        if (child->GetObject().Name() != path.substr(0, slash)) continue;
        return slash == path.npos ? child : FindChild(*child, path.substr(slash + 1));
    }
    return nullptr;
}

} // namespace

Ref<Transform> FindDeepChild(const Transform& parent, std::string_view name) {
    if (Transform* found = FindChild(parent, name)) return found;
    for (const Transform* child : parent.Children()) {
        if (const Ref<Transform> found = FindDeepChild(*child, name)) return found;
    }
    return {};
}

std::vector<Ref<Transform>> FindAll(const Transform& root, std::string_view name, int depth) {
    std::vector<Ref<Transform>> found;
    for (std::vector<Transform*> level = root.Children(); depth > 0 && !level.empty(); --depth) {
        // The exchange empties `level` while its old nodes are walked, so it refills with the next
        // generation.
        for (Transform* node : std::exchange(level, {})) {
            if (node->GetObject().Name() == name) found.emplace_back(node);
            level.insert(level.end(), node->Children().begin(), node->Children().end());
        }
    }
    return found;
}

void DestroyAllChildren(const Transform& transform) {
    // Walks a copy, as destroying a child could change the parent's own list.
    for (Transform* child : std::vector(transform.Children())) child->GetObject().Destroy();
}

void SetActiveAllChildren(const Transform& transform, bool isActive) {
    for (Transform* child : std::vector(transform.Children())) child->GetObject().SetActive(isActive);
}

} // namespace foundation::TransformExtensions
