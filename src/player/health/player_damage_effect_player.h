/*
 * Declares the feedback for lost health: an installer binds the effect player with its config, its
 * model and, if there is a template, its grey volume. The player then works from health and
 * activity events between Initialize and Dispose.
 */
#pragma once

#include "prelude.h"

namespace engine {
class Volume;
} // namespace engine

namespace foundation {
class SFXManager;
class VibrationsController;
} // namespace foundation

namespace game {
class Health;
} // namespace game

namespace player {

class ArmActorActiveController;
class ArmsActorView;
class CameraPhysic;
class PlayerDamageEffectConfig;
class PlayerEffectsRemoteConfig;

// Bound for the effect player alone. The flag is true from StartBreathing to StopBreathing.
struct PlayerDamageEffectModel final : Object {
    bool IsBreathing = false;
};

/// Answers lost health with a camera kick, a cry, a vibration, heavy breathing and a greying picture.
class PlayerDamageEffectPlayer final : public Object, public IInitializable, public IDisposable {
public:
    // grayscaleVolume is the one pointer here because it may be null; the references must outlive
    // this object.
    PlayerDamageEffectPlayer(const PlayerDamageEffectConfig& config, PlayerDamageEffectModel& model,
                             ArmsActorView& actorView, game::Health& health, CameraPhysic& cameraPhysic,
                             ArmActorActiveController& activeController, foundation::VibrationsController& vibrations,
                             Volume* grayscaleVolume, foundation::SFXManager& sfxManager,
                             PlayerEffectsRemoteConfig& remoteConfig);

    void Initialize() override;
    void Dispose() override;

private:
    // healthAmount is the health left after the hit, not the health lost.
    void OnDamaged(float healthAmount, float damageAmount);
    void OnHealed(float healthAmount, float healAmount);
    void OnHealthAmountChanged(float amount);
    // Leaves the picture grey; a later healing, rebirth or deactivation clears it.
    void OnDied() { StopBreathing(); }
    // Fades back to clear instead of jumping.
    void OnReborn() { ChangeGrayscaleValue(0, false); }
    void OnActiveChanged(bool isActive);

    void KickCamera();
    void StartBreathing();
    void StopBreathing();

    float GrayAmount(float healthAmount) const;
    // Must hold before _grayscaleVolume is used, since it covers both the null volume and the
    // remote switch.
    bool ShowsGrayscale() const;
    // With immediately set, the weight jumps to its new value; otherwise it fades over the
    // config's duration.
    void ChangeGrayscaleValue(float value, bool immediately);
    void SetVolumeWeight(float value);

    const PlayerDamageEffectConfig& _config;
    PlayerDamageEffectModel& _model;
    ArmsActorView& _actorView;
    game::Health& _health;
    CameraPhysic& _cameraPhysic;
    ArmActorActiveController& _activeController;
    foundation::VibrationsController& _vibrations;
    Ref<Volume> _grayscaleVolume;
    foundation::SFXManager& _sfxManager;
    PlayerEffectsRemoteConfig& _remoteConfig;
};

// The player is created eagerly because it is bound by its interfaces and acts on events alone.
class PlayerDamageEffectComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override { Require(_config, "_config is missing"); }

private:
    Ref<PlayerDamageEffectConfig> _config;

    ENGINE_COMPONENT(PlayerDamageEffectComponentInstaller, (ComponentInstaller), (_config))
};

} // namespace player
