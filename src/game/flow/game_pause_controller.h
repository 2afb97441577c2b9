#pragma once

#include "prelude.h"

namespace engine {
struct ViewCommand;
}
namespace foundation {
class GlobalTimeScaleManager;
class LifecycleEventsHandler;
} // namespace foundation

namespace game {

class GameController;
class GameLevelDataController;
class GamePrefsController;

/// Stops time while a pause screen covers a run, and marks the run as unfinished while the game lacks the focus.
class GamePauseController final : public Object, public IInitializable, public IDisposable {
public:
    static constexpr std::string_view PAUSE_VIEWS[] = {"Common/Settings", "Common/RateUs", "Common/GDPR",
                                                       "Common/Privacy"};

    Event<bool> PauseStateChanged;

    GamePauseController(GameController& gameController, GamePrefsController& prefs, GameLevelDataController& levelData,
                        foundation::LifecycleEventsHandler& lifecycleEvents,
                        foundation::GlobalTimeScaleManager& timeScaleManager);

    void Initialize() override;
    void Dispose() override;

private:
    void OnPauseSignalReceived(const ViewCommand& command);
    void OnPauseMenuShow(bool& holdsPause);
    void OnPauseMenuHide(bool& holdsPause);
    void OnApplicationFocusChanged(bool hasFocus);
    void OnGameActiveChanged(bool isActive);
    void SetGameStartedButNotCompleted(bool isUnfinished);

    GameController& _gameController;
    GamePrefsController& _gamePrefsController;
    GameLevelDataController& _gameLevelDataController;
    foundation::LifecycleEventsHandler& _lifecycleEventsHandler;
    foundation::GlobalTimeScaleManager& _globalTimeScaleManager;
    /// For each of PAUSE_VIEWS.
    std::array<bool, std::size(PAUSE_VIEWS)> _holdsPause{};
    bool _wasAnalyticSavedButNotSent = false;
};

} // namespace game
