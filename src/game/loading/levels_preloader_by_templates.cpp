/*
 * Keeps the coming level's templates loaded by following the controller: a loaded level starts the
 * preload of the next, and an unloaded one gives back its templates unless it is still the current
 * level. A level's loads are held in a map under its config, and that entry marks it as preloaded
 * from the request on. Each arrival checks the whole entry, and the callback gets the outcome once
 * the loads held there are done.
 */
#include "game/loading/levels_preloader_by_templates.h"

#include "game/levels/level_config.h"
#include "game/levels/levels_system.h"
#include "game/loading/levels_controller.h"
#include "game/segments/level_segment.h"

namespace game {
namespace {

bool HoldsSegment(const TemplateLoad& load) { return load.Loaded() && load.Loaded()->GetComponent<LevelSegment>(); }

void LogError(std::string_view message) { Log::Error("[{}] {}", TypeName<LevelsPreloaderByTemplates>(), message); }

} // namespace

// One segment without a template rules out the whole level. The empty case needs its own test,
// because all_of is true for an empty list and no arrival would ever run the callback.
bool LevelsPreloaderByTemplates::CanBeLoaded(const LevelConfig& levelConfig) {
    const auto namesTemplate = [](const auto& segment) { return static_cast<bool>(segment.LevelObjectReference); };
    return !levelConfig.Segments().empty() && std::ranges::all_of(levelConfig.Segments(), namesTemplate);
}

void LevelsPreloaderByTemplates::Initialize() {
    _levelsController.LevelLoaded.Add(this, &LevelsPreloaderByTemplates::PreloadNextLevel);
    _levelsController.LevelUnloaded.Add(this, &LevelsPreloaderByTemplates::UnloadPreviousLevel);
}

void LevelsPreloaderByTemplates::Dispose() {
    _levelsController.LevelLoaded.Remove(this, &LevelsPreloaderByTemplates::PreloadNextLevel);
    _levelsController.LevelUnloaded.Remove(this, &LevelsPreloaderByTemplates::UnloadPreviousLevel);
    UnloadAllPreloadedLevels();
}

void LevelsPreloaderByTemplates::PreloadLevel(const LevelConfig& levelConfig, Callback<bool> callback) {
    // False here does not mean failure, only that this call loaded nothing.
    if (IsPreloaded(levelConfig)) return callback(false);
    if (!CanBeLoaded(levelConfig)) {
        LogError(fmt::format("Level [{}] can't be preloaded", levelConfig.Name()));
        return callback(false);
    }
    // The config is captured by reference and its address is the map's key, so it must outlive the
    // loads.
    const Callback<Ref<GameObject>> onLoaded(
        this, [this, &levelConfig, callback] { OnLoadedByTemplate(levelConfig, callback); });
    // Entered at the request rather than at the first arrival, so that a level left before its templates arrive
    // still has them released, and a second request does not load them twice.
    for (const auto& segment : levelConfig.Segments())
        _preLoadedLevels[&levelConfig].emplace_back(segment.LevelObjectReference, onLoaded);
}

void LevelsPreloaderByTemplates::PreloadCurrentLevel(Callback<bool> callback) {
    PreloadLevel(_levelsSystem.GetCurrentLevelConfig(), std::move(callback));
}

void LevelsPreloaderByTemplates::PreloadNextLevel() { PreloadLevel(_levelsSystem.GetNextLevel()); }

void LevelsPreloaderByTemplates::UnloadPreviousLevel(const LevelConfig& levelConfig) {
    // Configs are compared by address. When the current level is restarted, its templates stay for
    // the reload.
    if (&_levelsSystem.GetCurrentLevelConfig() != &levelConfig) UnloadPreloadedLevel(levelConfig);
}

void LevelsPreloaderByTemplates::OnLoadedByTemplate(const LevelConfig& levelConfig, const Callback<bool>& callback) {
    const std::list<TemplateLoad>& loads = _preLoadedLevels.at(&levelConfig);
    // With three segments, two arrivals end here while the third is awaited. A failed load counts
    // as done too.
    if (!std::ranges::all_of(loads, &TemplateLoad::IsDone)) return;
    for (int index = 0; const TemplateLoad& load : loads) {
        if (!HoldsSegment(load))
            LogError(fmt::format("Segment [{}] from level [{}] can't be loaded", index, levelConfig.Name()));
        ++index;
    }
    callback(std::ranges::all_of(loads, HoldsSegment));
}

} // namespace game
