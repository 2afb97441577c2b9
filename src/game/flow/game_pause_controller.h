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
    struct FlowKeys {
        static constexpr std::string_view CATEGORY_COMMON = "Common";
        static constexpr std::string_view VIEW_SETTINGS = "Settings";
        static constexpr std::string_view VIEW_RATEUS = "RateUs";
        static constexpr std::string_view VIEW_GDPR = "GDPR";
        static constexpr std::string_view VIEW_PRIVACY = "Privacy";
    };

    struct PauseView {
        std::string_view category;
        std::string_view name;
    };

    /// The screens that pause a run while they are open.
    static constexpr PauseView PAUSE_VIEWS[] = {{FlowKeys::CATEGORY_COMMON, FlowKeys::VIEW_SETTINGS},
                                                {FlowKeys::CATEGORY_COMMON, FlowKeys::VIEW_RATEUS},
                                                {FlowKeys::CATEGORY_COMMON, FlowKeys::VIEW_GDPR},
                                                {FlowKeys::CATEGORY_COMMON, FlowKeys::VIEW_PRIVACY}};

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
    /// For each of PAUSE_VIEWS: whether its screen holds a pause. A screen gives back only the pause it took, also when
    /// it closes after its run ended, so the counted pause cannot stay unbalanced and freeze the next run.
    std::array<bool, std::size(PAUSE_VIEWS)> _holdsPause{};
    bool _wasAnalyticSavedButNotSent = false;
};

} // namespace game
