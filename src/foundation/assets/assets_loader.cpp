/*
 * Starts scene and instance loads through the engine's Scenes and Assets, and hangs the scene
 * callbacks on the completion of the operation.
 */
#include "foundation/assets/assets_loader.h"

namespace foundation {

std::shared_ptr<SceneOperation> AssetsLoader::LoadSceneAsync(const SceneRef& reference, ELoadMode mode,
                                                             bool activateOnLoad, Callback<Ref<Scene>> onLoaded) {
    const std::shared_ptr<SceneOperation> operation = Scenes::LoadAsync(reference.name, mode);
    operation->allowActivation = activateOnLoad;
    // Refers to the operation's scene instead of capturing the shared pointer, which would let the
    // operation's own event keep it alive. The scene is read when Completed is raised, not here,
    // where the load has only begun.
    operation->Completed.Add(&Scenes::Persistent(), [&loaded = operation->scene, onLoaded] { onLoaded(loaded); });
    return operation;
}

void AssetsLoader::UnloadSceneAsync(Scene& scene, Callback<> onUnloaded) {
    Scenes::UnloadAsync(scene)->Completed.Add(&Scenes::Persistent(), std::move(onUnloaded));
}

void AssetsLoader::InstanceAsync(const AssetRef<GameObject>& reference, Transform* parent,
                                 Callback<Ref<GameObject>> onMade) {
    Assets::InstantiateAsync(reference, parent, std::move(onMade));
}

bool AssetsLoader::TryReleaseInstance(GameObject& instance) { return Assets::ReleaseInstance(instance); }

} // namespace foundation
