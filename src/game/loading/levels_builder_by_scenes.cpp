/*
 * Turns a loaded scene into a playable segment. The spawners among its roots fill in their
 * templates first, because a template may bring the segment; then the first segment found is
 * injected and returned a frame later.
 */
#include "game/loading/levels_builder_by_scenes.h"

#include "engine/scene/scene.h"
#include "game/loading/template_reference_spawner.h"
#include "game/segments/level_segment.h"

namespace game {
namespace {

// Looks at the roots only, so a component deeper in the tree is not found.
template <class T>
std::vector<Ref<T>> ComponentsOfRoots(const Scene& scene) {
    std::vector<Ref<T>> components;
    for (const Transform* root : scene.Roots()) {
        if (const Ref<T> component = root->GetObject().GetComponent<T>()) components.push_back(component);
    }
    return components;
}

} // namespace

Task<Ref<LevelSegment>> LevelsBuilderByScenes::BuildLevelSegment(Ref<Scene> scene) {
    co_await LoadAndInstanceLevelSegment(scene);
    const auto segments = ComponentsOfRoots<LevelSegment>(*scene);
    if (segments.empty()) {
        Log::Error("LevelsBuilderByScenes->BuildLevelSegment: [LevelSegment wasn't found]");
        co_return nullptr;
    }
    _diContainer.Inject(segments.front()->GetObject());
    co_await NextFrame();
    co_return segments.front();
}

void LevelsBuilderByScenes::ReleaseReferencedTemplates(const Scene& scene) {
    for (const auto& spawner : ComponentsOfRoots<TemplateReferenceSpawner>(scene)) spawner->ReleaseAndUnload();
}

Routine LevelsBuilderByScenes::LoadAndInstanceLevelSegment(Ref<Scene> scene) {
    const auto spawners = ComponentsOfRoots<TemplateReferenceSpawner>(*scene);
    // The answers are tied to this routine: if it is stopped, they find nobody.
    const Object waiter;
    // Counted before the first request, so an answer that comes at once is not lost. Without
    // spawners the wait has nothing to wait for.
    size_t pending = spawners.size();
    for (const auto& spawner : spawners) spawner->LoadAndInstance({&waiter, [&pending] { --pending; }});
    co_await WaitUntil([&pending] { return pending == 0; });
}

} // namespace game
