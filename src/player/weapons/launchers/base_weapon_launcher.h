#pragma once

#include <span>

#include "player/weapons/configs/bullet_config.h"
#include "player/weapons/gun_component.h"

namespace foundation {
class SFXManager;
class VibrationsController;
enum class EVibrationId;
} // namespace foundation

namespace player {

class WeaponConfig;

/// Turns the directions of one shot into hits.
class BaseWeaponLauncher : public GunComponent {
public:
    /// Origin, pellet directions and bullet speed; once a shot, before any hit is traced. Do not keep the directions.
    Event<Vector3, std::span<const Vector3>, float> Launched;

    void Construct(WeaponConfig& gunConfig, foundation::SFXManager& sfxManager,
                   foundation::VibrationsController& vibrationsController);

    virtual void Launch(Vector3 origin, std::span<const Vector3> directions) = 0;
    /// Plays the shot's haptic, if it has one and vibrations are on.
    void Vibrate();

protected:
    /// Raises Launched, and lets the shot be felt and heard.
    void AnnounceShot(Vector3 origin, std::span<const Vector3> directions);
    const BulletConfig& Bullet() const { return _bulletConfig; }

private:
    foundation::EVibrationId _vibrationId{};

    Ref<foundation::SFXManager> _sfxManager;
    Ref<foundation::VibrationsController> _vibrationsController;
    BulletConfig _bulletConfig;
    float _fireSpeedMult = 1;

    ENGINE_COMPONENT(BaseWeaponLauncher, (GunComponent), (_vibrationId))
};

} // namespace player
