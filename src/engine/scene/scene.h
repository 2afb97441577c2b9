#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/game_object.h"

namespace engine {

/// A group of objects that are loaded and unloaded together.
class Scene final : public Object {
public:
    explicit Scene(std::string name, bool holdsTemplates = false)
        : _name(std::move(name)), _holdsTemplates(holdsTemplates) {}

    /// Its file's path below content/scenes/, without the ending.
    const std::string& Name() const { return _name; }
    /// Its place in the project's list of scenes, or -1.
    int BuildIndex() const;
    bool HoldsTemplates() const { return _holdsTemplates; }
    const std::vector<Transform*>& Roots() const { return _roots; }

    /// Where the root objects of this scene go.
    Placement AsPlacement();

    template <class T>
    std::vector<Ref<T>> FindComponents(EInactive inactive = EInactive::Skip) const {
        std::vector<Ref<T>> found;
        for (const Transform* root : _roots) {
            if (inactive == EInactive::Skip && !root->GetObject().IsActiveSelf()) continue;
            for (Ref<T> each : root->GetObject().GetComponentsInChildren<T>(inactive)) found.push_back(each);
        }
        return found;
    }

private:
    friend class Transform;

    std::string _name;
    bool _holdsTemplates;
    std::vector<Transform*> _roots;
};

enum class ELoadMode { Single, Additive };

/// How much of a scene that loads in the background each frame reads: a higher priority loads it in fewer, longer
/// frames.
enum class EThreadPriority { Low, BelowNormal, Normal, High };

/// A load or an unload that is under way. It never completes inside the call that began it.
struct SceneOperation {
    /// Parks at HELD_PROGRESS while the activation is held back.
    static constexpr float HELD_PROGRESS = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
    /// Set once the scene is activated; it stays empty when the load failed.
    Ref<Scene> scene;
    Event<> Completed;
};

/// Content names a scene by its path below content/scenes/.
struct SceneRef {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const SceneRef&) const = default;
    void Read(const class Json& json, class FieldReader& reader);
};

namespace Scenes {

/// Null for an index that names no scene.
std::shared_ptr<SceneOperation> LoadAsync(int buildIndex, ELoadMode mode);
std::shared_ptr<SceneOperation> LoadAsync(std::string name, ELoadMode mode);
std::shared_ptr<SceneOperation> UnloadAsync(Scene& scene);
/// Injects, creates, enables and initialises the scene inside the call.
Scene& Load(const std::string& name, ELoadMode mode = ELoadMode::Additive);

EThreadPriority BackgroundLoadingPriority();
void SetBackgroundLoadingPriority(EThreadPriority priority);

/// Raised once a loaded scene's objects are created and enabled, before they start.
Event<Scene&>& SceneLoaded();

/// Where objects without a parent are made.
Scene& Active();
void SetActive(Scene& scene);
/// Never unloaded.
Scene& Persistent();
Scene& Templates();
Ref<Scene> Find(int buildIndex);
/// In load order, the persistent one first.
std::vector<Ref<Scene>> Loaded();

template <class T>
Ref<T> FindComponent(EInactive inactive = EInactive::Skip) {
    for (Ref<Scene> scene : Loaded()) {
        const auto found = scene->FindComponents<T>(inactive);
        if (!found.empty()) return found.front();
    }
    return {};
}

/// For the frame loop: frees destroyed objects, then the scenes that were unloaded.
void EndFrame();
void UnloadAll();

} // namespace Scenes
} // namespace engine
