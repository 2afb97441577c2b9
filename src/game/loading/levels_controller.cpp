/*
 * Runs a level from loading to completion, one segment at a time. LoadLevel records the config and
 * starts a routine that clears what stands and then creates segment 0, from a scene or from a
 * template. When a segment reports Completed, either the next one is created or LevelCompleted is
 * raised. Loading and unloading share one routine slot, so a new request stops the one under way.
 * They work on the same config, segment index and checkpoint count, so LoadLevel must come before
 * a segment can be created.
 */
#include "game/loading/levels_controller.h"

#include "foundation/routines/routines_runner.h"
#include "game/levels/level_config.h"
#include "game/levels/levels_system.h"
#include "game/loading/levels_loader_by_scenes.h"
#include "game/loading/levels_loader_by_templates.h"
#include "game/segments/level_segment.h"

namespace game {

LevelsController::LevelsController(ILevelsSystem& levelsSystem, LevelsLoaderByTemplates& loaderByTemplates,
                                   LevelsLoaderByScenes& loaderByScenes,
                                   foundation::SceneRoutinesRunner& routinesRunner)
    : _levelsSystem(levelsSystem),
      _levelsLoaderByTemplates(loaderByTemplates),
      _levelsLoaderByScenes(loaderByScenes),
      _routinesRunner(routinesRunner) {}

void LevelsController::Initialize() {
    _levelsSystem.LevelConfigChanged.Add(this, &LevelsController::OnLevelsConfigChanged);
}

// Mirrors Initialize, so that the event does not go on calling a controller that is gone.
void LevelsController::Dispose() {
    _levelsSystem.LevelConfigChanged.Remove(this, &LevelsController::OnLevelsConfigChanged);
}

// A whole percentage, rounded down: 3 of 7 checkpoints give 42. The count is 0 before the first
// load, which the check keeps out of the division.
int LevelsController::Progress() const {
    if (_currentCheckpointsCount == 0) return 0;
    return static_cast<int>(static_cast<float>(_currentCompletedCheckpointsNumber) /
                            static_cast<float>(_currentCheckpointsCount) * 100);
}

std::string LevelsController::CurrentLevelName() const {
    if (_currentLevelSegment) return _currentLevelSegment->Name();
    return _currentLevelConfig ? _currentLevelConfig->Name() : std::to_string(_currentLevelNumber);
}

void LevelsController::LoadLevel(int levelNumber, const LevelConfig& levelConfig) {
    _currentLevelNumber = levelNumber;
    // The outgoing config is kept until the routine has announced its unloading. On the first load
    // there is none, and LevelUnloaded is not raised.
    _lastLevelConfig = std::exchange(_currentLevelConfig, levelConfig);
    _currentSegmentIndex = 0;
    RunAlone(LoadLevelRoutine());
    _currentCompletedCheckpointsNumber = 0;
    _currentCheckpointsCount = levelConfig.CheckpointsCount();
}

void LevelsController::UnloadCurrentLevel(Callback<> callback) {
    RunAlone(UnloadAndClearLoadedLevel(std::move(callback)));
}

// The loaders keep track of whatever a stopped routine had begun, and the next clearing takes it away.
void LevelsController::RunAlone(Routine routine) {
    _loadRoutine.Stop();
    _loadRoutine = _routinesRunner.StartRoutine(std::move(routine));
}

Routine LevelsController::LoadLevelRoutine() {
    co_await UnloadAndClearLoadedLevel();
    co_await LoadAndCreateCurrentSegment();
}

Routine LevelsController::UnloadAndClearLoadedLevel(Callback<> callback) {
    // The list is emptied before the handlers run, so a later clearing does not announce the same
    // segments again.
    for (const Ref<LevelSegment>& segment : std::exchange(_currentLevelSegments, {})) {
        StopListeningTo(*segment);
        LevelSegmentUnloaded(*segment);
    }
    if (const LevelConfig* lastConfig = std::exchange(_lastLevelConfig, nullptr)) LevelUnloaded(*lastConfig);
    co_await _levelsLoaderByTemplates.ClearLoadedLevel();
    co_await _levelsLoaderByScenes.UnloadLoadedLevel();
    callback();
}

Routine LevelsController::LoadAndCreateCurrentSegment() {
    const Ref<LevelSegment> segment = co_await CreateCurrentSegment();
    if (!segment) co_return;
    // Listening starts before the wait, so that events raised while the segment initializes are
    // not missed.
    segment->CheckpointChanged.Add(this, &LevelsController::OnCheckpointChanged);
    segment->Completed.Add(this, &LevelsController::OnLevelSegmentCompleted);
    co_await WaitUntil([segment] { return segment->IsInitialized(); });
    StartLevelSegment(*segment);
}

// The scene is tried first, as it takes the place of a template. A segment that neither loader
// accepts and one that fails to load are logged differently, but both give an empty result, on
// which the caller stops.
Task<Ref<LevelSegment>> LevelsController::CreateCurrentSegment() {
    if (LevelsLoaderByScenes::CanBeLoaded(*_currentLevelConfig, _currentSegmentIndex)) {
        const Ref<Scene> scene = co_await _levelsLoaderByScenes.LoadSegment(_currentLevelConfig);
        if (scene) co_return co_await _levelsLoaderByScenes.CreateLevelSegment(scene);
    } else if (LevelsLoaderByTemplates::CanBeLoaded(*_currentLevelConfig, _currentSegmentIndex)) {
        const Ref<LevelSegment> original =
            co_await _levelsLoaderByTemplates.LoadSegment(_currentLevelConfig, _currentSegmentIndex);
        if (original) co_return co_await _levelsLoaderByTemplates.CreateLevelSegment(original);
    } else {
        LogSegmentError(" can't be found");
        co_return nullptr;
    }
    LogSegmentError("can't be loaded");
    co_return nullptr;
}

// Handlers can rely on this order: LevelLoaded, LevelSegmentLoaded, LevelStarted for the first
// segment, and LevelSegmentLoaded alone for later ones.
void LevelsController::StartLevelSegment(LevelSegment& segment) {
    _currentLevelSegment = segment;
    _currentLevelSegments.emplace_back(segment);
    const bool isFirst = _currentSegmentIndex == 0;
    if (isFirst) LevelLoaded(*_currentLevelConfig);
    LevelSegmentLoaded(segment);
    if (isFirst) LevelStarted(*_currentLevelConfig);
}

void LevelsController::StopListeningTo(LevelSegment& segment) {
    segment.CheckpointChanged.RemoveAll(this);
    segment.Completed.RemoveAll(this);
}

void LevelsController::OnCheckpointChanged() { LevelSegmentCheckpointChanged(++_currentCompletedCheckpointsNumber); }

void LevelsController::OnLevelSegmentCompleted(LevelSegment& segment) {
    StopListeningTo(segment);
    // With 3 segments, completing index 2 ends the level, since 2 + 1 reaches 3. The cast-free
    // std::ssize keeps the comparison signed.
    if (_currentSegmentIndex + 1 >= std::ssize(_currentLevelConfig->Segments()))
        return LevelCompleted(*_currentLevelConfig);
    ++_currentSegmentIndex;
    // Finishing a segment that is not the last counts as a checkpoint too, though without raising
    // LevelSegmentCheckpointChanged.
    ++_currentCompletedCheckpointsNumber;
    // Nothing is cleared here, so the finished segment stays in the world behind the next one
    // until the level is unloaded.
    RunAlone(LoadAndCreateCurrentSegment());
}

void LevelsController::LogSegmentError(std::string_view problem) const {
    Log::Error("[{}] Segment [{}] from level [{}] {}", TypeName<LevelsController>(), _currentSegmentIndex,
               _currentLevelConfig->Name(), problem);
}

} // namespace game
