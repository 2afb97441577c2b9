#pragma once

#include "player/shooting/shoot_controller.h"

namespace player {

class PlayerGunsController;
class PlayerInput;
class PlayerSingleTouchChecker;
class Weapon;

/// While enabled, pulls the current gun's trigger when the first finger goes down and releases it when that lifts.
class BaseShootController : public Object, public IShootController, public IInitializable, public IDisposable {
public:
    /// Also raised when the state stays as it was.
    Event<bool> ShootingStateChanged;

    void Initialize() override {}
    void Dispose() override { Disable(); }

    bool IsEnabled() const final { return _isEnabled; }
    bool IsShooting() const final { return _isShooting; }
    void Enable() override;
    /// Does not release the trigger.
    void Disable() override;

protected:
    BaseShootController(PlayerSingleTouchChecker& singleTouchChecker, PlayerGunsController& playerGunsController,
                        PlayerInput& playerInput);

    Ref<Weapon> Gun() const { return _gun; }
    PlayerSingleTouchChecker& SingleTouchChecker() const { return _playerSingleTouchChecker; }

    void TryStartShooting();
    void TryEndShooting();
    virtual bool CanStartShooting() const { return !_isShooting && IsArmed(); }
    virtual bool CanEndShooting() const { return _isShooting && IsArmed(); }
    virtual void StartShooting();
    virtual void EndShooting();
    void SetShootingState(bool isShooting);
    virtual void ChangeGun(Ref<Weapon> gun) { _gun = gun; }

private:
    bool IsArmed() const;
    void OnPlayerGunChanged(Weapon& gun);
    void OnPlayerInputDisabled() { SetShootingState(false); }

    PlayerSingleTouchChecker& _playerSingleTouchChecker;
    PlayerGunsController& _playerGunsController;
    PlayerInput& _playerInput;
    Ref<Weapon> _gun;
    bool _isEnabled = false;
    bool _isShooting = false;

    ENGINE_CLASS(BaseShootController, (IShootController))
};

} // namespace player
