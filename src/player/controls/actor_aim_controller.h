#pragma once

#include "prelude.h"

namespace game {
class LevelSegment;
class LevelsController;
} // namespace game

namespace ui {
class UIGameWeaponView;
} // namespace ui

namespace player {

class ActorMoving;
class PlayerGunsController;
class Weapon;

/// Whether the player looks down the sights. A reload ends that.
class ActorAimController final : public Object, public IInitializable, public IDisposable {
public:
    Event<bool> AimChanged;

    ActorAimController(ActorMoving& actorMoving, PlayerGunsController& playerGunsController,
                       game::LevelsController& levelsController, ui::UIGameWeaponView& weaponView);

    void Initialize() override;
    void Dispose() override;

    bool IsAiming() const { return _isAiming; }
    /// Refused without a gun, during a reload and on the move.
    void TryChangeAim();
    void ChangeAiming(bool isAim);

private:
    void PlayerGunChanged(Weapon& gun);
    void OnChangeAimClicked() { TryChangeAim(); }
    void OnReloadStarted() { ChangeAiming(false); }
    void OnLevelSegmentLoaded(game::LevelSegment& segment);
    void OnLevelSegmentUnloaded(game::LevelSegment& segment);
    void OnLevelUnloaded();
    void OnCheckpointChanged();

    ActorMoving& _actorMoving;
    PlayerGunsController& _playerGunsController;
    game::LevelsController& _levelsController;
    ui::UIGameWeaponView& _weaponView;
    Ref<Weapon> _gun;
    bool _isAiming = false;
};

} // namespace player
