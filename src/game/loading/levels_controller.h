#pragma once

#include "prelude.h"

namespace foundation {
class SceneRoutinesRunner;
}

namespace game {

class ILevelsSystem;
class LevelConfig;
class LevelSegment;
class LevelsLoaderByScenes;
class LevelsLoaderByTemplates;

/// Names a checkpoint by its place in its segment.
struct LevelCheckpointData {
    int Index = 0;
};

/// Builds the current level one segment at a time, and announces each step of its life.
class LevelsController final : public Object, public IInitializable, public IDisposable {
public:
    // In the order in which a new request raises them.
    Event<LevelSegment&> LevelSegmentUnloaded;
    Event<const LevelConfig&> LevelUnloaded;
    Event<const LevelConfig&> LevelLoaded;
    /// For every segment, once its first checkpoint is loaded.
    Event<LevelSegment&> LevelSegmentLoaded;
    Event<const LevelConfig&> LevelStarted;
    /// With the number of checkpoints completed in the level. A segment's first checkpoint does not raise it.
    Event<int> LevelSegmentCheckpointChanged;
    Event<const LevelConfig&> LevelCompleted;

    LevelsController(ILevelsSystem& levelsSystem, LevelsLoaderByTemplates& loaderByTemplates,
                     LevelsLoaderByScenes& loaderByScenes, foundation::SceneRoutinesRunner& routinesRunner);

    void Initialize() override;
    /// Leaves what was built to end with the scene.
    void Dispose() override;

    /// In percent. The level's last checkpoint is never counted.
    int Progress() const;
    /// -1 before the first request.
    int CurrentLevelNumber() const { return _currentLevelNumber; }
    Ref<const LevelConfig> CurrentLevelConfig() const { return _currentLevelConfig; }
    Ref<LevelSegment> CurrentLevelSegment() const { return _currentLevelSegment; }
    std::string CurrentLevelName() const;

    /// Drops whatever an earlier request was still loading.
    void LoadLevel(int levelNumber, const LevelConfig& levelConfig);
    void LoadCurrentLevel() { LoadLevel(_currentLevelNumber, *_currentLevelConfig); }
    void UnloadCurrentLevel(Callback<> callback = {});

private:
    void OnLevelsConfigChanged(int levelNumber, const LevelConfig& levelConfig) { LoadLevel(levelNumber, levelConfig); }
    void RunAlone(Routine routine);
    Routine LoadLevelRoutine();
    Routine UnloadAndClearLoadedLevel(Callback<> callback = {});
    Routine LoadAndCreateCurrentSegment();
    Task<Ref<LevelSegment>> CreateCurrentSegment();
    void StartLevelSegment(LevelSegment& segment);
    void StopListeningTo(LevelSegment& segment);
    void OnCheckpointChanged();
    void OnLevelSegmentCompleted(LevelSegment& segment);
    void LogSegmentError(std::string_view problem) const;

    ILevelsSystem& _levelsSystem;
    LevelsLoaderByTemplates& _levelsLoaderByTemplates;
    LevelsLoaderByScenes& _levelsLoaderByScenes;
    foundation::SceneRoutinesRunner& _routinesRunner;
    RoutineHandle _loadRoutine;
    std::vector<Ref<LevelSegment>> _currentLevelSegments;
    int _currentLevelNumber = -1;
    Ref<const LevelConfig> _lastLevelConfig;
    Ref<const LevelConfig> _currentLevelConfig;
    Ref<LevelSegment> _currentLevelSegment;
    int _currentSegmentIndex = 0;
    int _currentCheckpointsCount = 0;
    int _currentCompletedCheckpointsNumber = 0;
};

} // namespace game
