/*
 * Declares a preloader that owns a list of template loads for each requested level and follows the
 * controller's events between Initialize and Dispose. Levels can also be requested directly, and
 * removing a level's entry ends its loads.
 */
#pragma once

#include <list>
#include <map>

#include "game/loading/template_load.h"

namespace game {

class ILevelsSystem;
class LevelConfig;
class LevelsController;

/// Holds the next level's templates in memory while the current one is played.
class LevelsPreloaderByTemplates final : public Object, public IInitializable, public IDisposable {
public:
    static bool CanBeLoaded(const LevelConfig& levelConfig);

    LevelsPreloaderByTemplates(ILevelsSystem& levelsSystem, LevelsController& levelsController)
        : _levelsSystem(levelsSystem), _levelsController(levelsController) {}

    void Initialize() override;
    void Dispose() override;

    /// The callback gets true when this call has loaded every segment.
    void PreloadLevel(const LevelConfig& levelConfig, Callback<bool> callback = {});
    void PreloadCurrentLevel(Callback<bool> callback = {});
    // True from the request on, so also while the templates are loading, and after a failed load
    // until the entry is removed.
    bool IsPreloaded(const LevelConfig& levelConfig) const { return _preLoadedLevels.contains(&levelConfig); }
    void UnloadPreloadedLevel(const LevelConfig& levelConfig) { _preLoadedLevels.erase(&levelConfig); }
    void UnloadAllPreloadedLevels() { _preLoadedLevels.clear(); }

private:
    void PreloadNextLevel();
    void UnloadPreviousLevel(const LevelConfig& levelConfig);
    void OnLoadedByTemplate(const LevelConfig& levelConfig, const Callback<bool>& callback);

    ILevelsSystem& _levelsSystem;
    LevelsController& _levelsController;
    // Lists rather than vectors, because a TemplateLoad's callback holds its address and the
    // object must not move.
    std::map<const LevelConfig*, std::list<TemplateLoad>> _preLoadedLevels;
};

} // namespace game
