/*
 * Ties the choice of shoot controller to two outside events, the level load and the change of the
 * game's active state. Initialize and Dispose bracket the subscriptions, and the handlers between
 * them work on one shared field, the active controller.
 */
#pragma once

#include "prelude.h"

#include <vector>

namespace game {
class GameController;
class LevelConfig;
class LevelsController;
enum class ELevelType;
} // namespace game

namespace player {

class IShootController;

/// Enables the shoot controller for a level's type, from the level's load until its run ends.
class ActiveShootControllerSetter final : public Object, public IInitializable, public IDisposable {
public:
    ActiveShootControllerSetter(game::LevelsController& levelsController, game::GameController& gameController,
                                std::vector<Ref<IShootController>> shootControllers);

    void Initialize() override;
    void Dispose() override;

private:
    void SetActiveShootController(game::ELevelType levelType);
    void OnLevelLoaded(const game::LevelConfig& levelConfig);
    void OnGameActiveChanged(bool isActive);
    Ref<IShootController> GetShootControllerByType(game::ELevelType levelType) const;
    void DisableActiveShootingController();

    game::LevelsController& _levelsController;
    game::GameController& _gameController;
    // The candidates, asked in this order through IsSupport.
    std::vector<Ref<IShootController>> _shootControllers;
    // One of the candidates, or null before the first load and after a run has ended.
    Ref<IShootController> _activeShootController;
};

} // namespace player
