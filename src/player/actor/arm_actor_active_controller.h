#pragma once

#include "prelude.h"

namespace game {
class GameController;
} // namespace game

namespace player {

/// Tells the actor's parts whether a run is under way.
class ArmActorActiveController final : public Object, public IInitializable, public IDisposable {
public:
    /// Also raised when the state stays as it was.
    Event<bool> ActiveChanged;

    explicit ArmActorActiveController(game::GameController& gameController) : _gameController(gameController) {}

    void Initialize() override;
    void Dispose() override;

    bool IsActive() const { return _isActive; }
    void SetActiveState(bool isActive);

private:
    game::GameController& _gameController;
    bool _isActive = false;
};

} // namespace player
