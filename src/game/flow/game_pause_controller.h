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
    Event<bool> PauseStateChanged;

    GamePauseController(GameController& gameController, GamePrefsController& prefs, GameLevelDataController& levelData,
                        foundation::LifecycleEventsHandler& lifecycleEvents,
                        foundation::GlobalTimeScaleManager& timeScaleManager);

    void Initialize() override;
    void Dispose() override;

private:
    struct PauseView {
        std::string_view name;
        bool holdsPause = false;
    };

    void OnPauseSignalReceived(const ViewCommand& command);
    void OnPauseMenuShow(PauseView& view);
    void OnPauseMenuHide(PauseView& view);
    void OnApplicationFocusChanged(bool hasFocus);
    void OnGameActiveChanged(bool isActive);
    void SetGameStartedButNotCompleted(bool isUnfinished);

    GameController& _gameController;
    GamePrefsController& _gamePrefsController;
    GameLevelDataController& _gameLevelDataController;
    foundation::LifecycleEventsHandler& _lifecycleEventsHandler;
    foundation::GlobalTimeScaleManager& _globalTimeScaleManager;
    std::array<PauseView, 4> _pauseViews{{{"Settings"}, {"RateUs"}, {"GDPR"}, {"Privacy"}}};
    bool _wasAnalyticSavedButNotSent = false;
};

} // namespace game
