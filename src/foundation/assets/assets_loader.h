#pragma once

#include "engine/scene/scene.h"
#include "prelude.h"

/// The game's one entry to asynchronous, counted loading. Callers release what they load.

namespace foundation::AssetsLoader {

/// The callback comes in a later frame, with nothing when the load failed.
template <class T>
void LoadAssetAsync(const AssetRef<T>& reference, std::type_identity_t<Callback<Ref<T>>> onLoaded = {}) {
    Assets::LoadAsync(reference, std::move(onLoaded));
}

/// Gives back one load. An empty asset does nothing.
template <class T>
void UnloadAsset(const Ref<T>& asset) {
    if (asset) Assets::Release(*asset);
}

/// The same, and empties the variable.
template <class T>
void UnloadAsset(Ref<T>& asset) {
    UnloadAsset(std::exchange(asset, nullptr));
}

inline void UnloadAsset(const Object& asset) { Assets::Release(asset); }

/// For a callback that must tell several loads apart. Named apart from LoadAssetAsync, since a braced callback would
/// fit either.
template <class T>
void LoadAssetWithReferenceAsync(const AssetRef<T>& reference,
                                 std::type_identity_t<Callback<AssetRef<T>, Ref<T>>> onLoaded) {
    LoadAssetAsync(reference, Callback<Ref<T>>::Unowned([reference, onLoaded](Ref<T> asset) {
                       if (onLoaded.IsOrphaned()) return UnloadAsset(asset);
                       onLoaded(reference, asset);
                   }));
}

/// Without `activateOnLoad` the scene waits until the returned operation allows its activation. The engine's scene
/// loads take no priority of their own (only the shared background priority, which the launch raises), and its
/// unloads take no options and leave no operation to release, so neither is passed here.
std::shared_ptr<SceneOperation> LoadSceneAsync(const SceneRef& reference, ELoadMode mode, bool activateOnLoad,
                                               Callback<Ref<Scene>> onLoaded = {});
void UnloadSceneAsync(Scene& scene, Callback<> onUnloaded = {});

/// The instance holds its template's load until TryReleaseInstance.
void InstanceAsync(const AssetRef<GameObject>& reference, Transform* parent, Callback<Ref<GameObject>> onMade = {});
/// False, doing nothing, for an object that InstanceAsync did not make.
bool TryReleaseInstance(GameObject& instance);

} // namespace foundation::AssetsLoader
