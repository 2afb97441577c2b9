#include "game/loading/levels_loader_by_scenes.h"

#include "foundation/assets/assets_loader.h"
#include "game/levels/level_config.h"
#include "game/loading/levels_builder_by_scenes.h"
#include "game/segments/level_segment.h"

namespace game {

bool LevelsLoaderByScenes::CanBeLoaded(const LevelConfig& levelConfig, int segmentIndex) {
    return segmentIndex == 0 && levelConfig.LevelScene();
}

void LevelsLoaderByScenes::Dispose() {
    if (_sceneLoad) BeginUnload();
}

// Activated as it loads: a held scene has no instance to hand over yet, and its segment is built right after the load.
Task<Ref<Scene>> LevelsLoaderByScenes::LoadSegment(Ref<const LevelConfig> levelConfig) {
    _sceneLoad = foundation::AssetsLoader::LoadSceneAsync(levelConfig->LevelScene(), ELoadMode::Additive, true);
    co_await WaitUntil([this] { return _sceneLoad->isDone; });
    co_return _sceneLoad->scene;
}

Task<Ref<LevelSegment>> LevelsLoaderByScenes::CreateLevelSegment(Ref<Scene> scene) {
    return _levelsBuilder.BuildLevelSegment(scene);
}

Routine LevelsLoaderByScenes::UnloadLoadedLevel() {
    if (_sceneLoad) {
        co_await WaitUntil([this] { return _sceneLoad->isDone; });
        BeginUnload();
    }
    co_await WaitUntil([this] { return !_sceneUnload || _sceneUnload->isDone; });
}

void LevelsLoaderByScenes::BeginUnload() {
    Scene* scene = std::exchange(_sceneLoad, nullptr)->scene;
    if (!scene) return;
    LevelsBuilderByScenes::ReleaseReferencedTemplates(*scene);
    // Unloading takes frames, in which the old level must spawn nothing more.
    for (Transform* root : std::vector(scene->Roots())) root->GetObject().SetActive(false);
    _sceneUnload = Scenes::UnloadAsync(*scene);
}

} // namespace game
