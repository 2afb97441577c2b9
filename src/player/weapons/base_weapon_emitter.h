#pragma once

#include "player/weapons/gun_component.h"
#include "player/weapons/weapon_emit_type.h"

namespace player {

/// Turns the trigger into timed shots.
class BaseWeaponEmitter : public GunComponent {
public:
    /// Just before each shot.
    Event<> EmitStarted;
    /// After each shot's fire wait, unless shooting is stopped before that.
    Event<> EmitEnded;
    /// Shooting has ended by itself.
    Event<> ShootingEnded;

    float LastEmitTimestamp() const { return _lastEmitTimestamp; }

    /// The trigger would start shooting now.
    virtual bool CanShoot() const = 0;
    /// The magazine can give a round now.
    virtual bool CanMakeShot() const = 0;
    /// Waits and the pause after a burst included.
    virtual bool IsShooting() const = 0;
    virtual EWeaponEmitType EmitType() const = 0;

    virtual void TriggerDown() = 0;
    virtual void TriggerUp(bool urgent) = 0;

protected:
    float _lastEmitTimestamp = 0;

    ENGINE_COMPONENT(BaseWeaponEmitter, (GunComponent), ())
};

} // namespace player
