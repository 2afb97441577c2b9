#pragma once

#include "engine/scene/scene.h"
#include "prelude.h"

namespace game {

class LevelConfig;
class LevelSegment;
class LevelsBuilderByScenes;

/// Loads the scene that holds a level's first segment, and unloads it with the level.
class LevelsLoaderByScenes final : public Object, public IDisposable {
public:
    static bool CanBeLoaded(const LevelConfig& levelConfig, int segmentIndex);

    explicit LevelsLoaderByScenes(LevelsBuilderByScenes& levelsBuilder) : _levelsBuilder(levelsBuilder) {}

    void Dispose() override;

    /// Empty when the load failed.
    Task<Ref<Scene>> LoadSegment(Ref<const LevelConfig> levelConfig);
    Task<Ref<LevelSegment>> CreateLevelSegment(Ref<Scene> scene);
    /// A scene that is still loading is waited for, and unloaded too.
    Routine UnloadLoadedLevel();

private:
    void BeginUnload();

    LevelsBuilderByScenes& _levelsBuilder;
    std::shared_ptr<SceneOperation> _sceneLoad;
    std::shared_ptr<SceneOperation> _sceneUnload;
};

} // namespace game
