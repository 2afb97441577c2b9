/*
 * Turns health events into feedback for the player. Damaged brings the camera kick, sound,
 * vibration and a fade towards grey, Healed eases the grey, and AmountChanged switches the
 * breathing on and off. Death ends the breathing, while rebirth or deactivation clears the grey.
 * The grey changes all pass through ChangeGrayscaleValue, and the breathing flag in the model
 * keeps the sound from being started twice.
 */
#include "player/health/player_damage_effect_player.h"

#include "engine/core/random.h"
#include "engine/render/volume.h"
#include "engine/tween/tween.h"
#include "foundation/haptics/vibrations_controller.h"
#include "foundation/math/random_extensions.h"
#include "foundation/sounds/sfx_manager.h"
#include "game/health/health.h"
#include "player/actor/arm_actor_active_controller.h"
#include "player/actor/arms_actor_view.h"
#include "player/camera/camera_physic.h"
#include "player/health/player_damage_effect_config.h"
#include "player/health/player_effects_remote_config.h"

namespace player {

ENGINE_REGISTER(PlayerDamageEffectComponentInstaller)

PlayerDamageEffectPlayer::PlayerDamageEffectPlayer(const PlayerDamageEffectConfig& config,
                                                   PlayerDamageEffectModel& model, ArmsActorView& actorView,
                                                   game::Health& health, CameraPhysic& cameraPhysic,
                                                   ArmActorActiveController& activeController,
                                                   foundation::VibrationsController& vibrations,
                                                   Volume* grayscaleVolume, foundation::SFXManager& sfxManager,
                                                   PlayerEffectsRemoteConfig& remoteConfig)
    : _config(config),
      _model(model),
      _actorView(actorView),
      _health(health),
      _cameraPhysic(cameraPhysic),
      _activeController(activeController),
      _vibrations(vibrations),
      _grayscaleVolume(grayscaleVolume),
      _sfxManager(sfxManager),
      _remoteConfig(remoteConfig) {}

void PlayerDamageEffectPlayer::Initialize() {
    _health.AmountChanged.Add(this, &PlayerDamageEffectPlayer::OnHealthAmountChanged);
    _health.Healed.Add(this, &PlayerDamageEffectPlayer::OnHealed);
    _health.Damaged.Add(this, &PlayerDamageEffectPlayer::OnDamaged);
    _health.Died.Add(this, &PlayerDamageEffectPlayer::OnDied);
    _health.Reborn.Add(this, &PlayerDamageEffectPlayer::OnReborn);
    _activeController.ActiveChanged.Add(this, &PlayerDamageEffectPlayer::OnActiveChanged);
    // Starts with a clear picture, whatever weight the template gave the volume.
    ChangeGrayscaleValue(0, true);
}

void PlayerDamageEffectPlayer::Dispose() {
    _health.AmountChanged.RemoveAll(this);
    _health.Healed.RemoveAll(this);
    _health.Damaged.RemoveAll(this);
    _health.Died.RemoveAll(this);
    _health.Reborn.RemoveAll(this);
    _activeController.ActiveChanged.RemoveAll(this);
    StopBreathing();
    // Immediate, so that no new tween is started that would call back into this object after
    // disposal.
    ChangeGrayscaleValue(0, true);
}

void PlayerDamageEffectPlayer::OnDamaged(float healthAmount, float) {
    if (!_activeController.IsActive()) return;
    KickCamera();
    // healthAmount is what the hit has left, so the fatal hit gets the death sound and vibration
    // in place of the hurt ones.
    const bool isFatal = healthAmount <= 0;
    _sfxManager.TryPlaySound3DAtVector3AndForget(isFatal ? _config.DieSoundsId() : _config.HurtSoundsId(),
                                                 _actorView.Position());
    _vibrations.Vibrate(isFatal ? _config.DieVibrationId() : _config.HurtVibrationId());
    ChangeGrayscaleValue(GrayAmount(healthAmount), false);
}

void PlayerDamageEffectPlayer::OnHealed(float healthAmount, float) {
    // Regeneration heals a little in each frame, so the value is set at once; a fade would be cut
    // off and begun anew every frame.
    ChangeGrayscaleValue(GrayAmount(healthAmount), true);
}

void PlayerDamageEffectPlayer::OnHealthAmountChanged(float amount) {
    // Strictly below the threshold: with a maximum of 200 and a threshold of 0.5, 99 starts the
    // breathing and 100 stops it.
    if (amount / _health.MaxAmount() < _config.BreathingThreshold() && _activeController.IsActive()) {
        StartBreathing();
    } else {
        StopBreathing();
    }
}

void PlayerDamageEffectPlayer::OnActiveChanged(bool isActive) {
    if (isActive) return;
    // Health need not change when activity ends, so OnHealthAmountChanged cannot be relied on to
    // stop the sound.
    StopBreathing();
    ChangeGrayscaleValue(0, false);
}

// Two independent coin flips give four equally likely kicks: (2, 1, 0) may turn into (-2, 1, 0),
// (2, -1, 0) or (-2, -1, 0).
void PlayerDamageEffectPlayer::KickCamera() {
    Vector3 force = _config.CameraForceWhenDamageApply();
    if (foundation::RandomExtensions::TryChance(0.5f)) force.x = -force.x;
    if (foundation::RandomExtensions::TryChance(0.5f)) force.y = -force.y;
    _cameraPhysic.AddRotationForce(force);
}

void PlayerDamageEffectPlayer::StartBreathing() {
    // The exchange sets the flag and returns its old value, so health that keeps falling does not
    // start the sound again.
    if (std::exchange(_model.IsBreathing, true)) return;
    _sfxManager.TryPlaySound3DAtTransformAndForget(_config.BreathingSoundGroup(), _actorView.GetTransform());
}

void PlayerDamageEffectPlayer::StopBreathing() {
    // Several events lead here, often with nothing playing; the flag limits the stop to breathing
    // that StartBreathing began.
    if (std::exchange(_model.IsBreathing, false)) _sfxManager.StopAllOfSound(_config.BreathingSoundGroup());
}

// 25 of 100 health gives 0.75. The clamp holds the result at 1 when health is below zero, and at 0
// when it is above the maximum.
float PlayerDamageEffectPlayer::GrayAmount(float healthAmount) const {
    return 1 - Math::Clamp01(healthAmount / _health.MaxAmount());
}

bool PlayerDamageEffectPlayer::ShowsGrayscale() const {
    return _grayscaleVolume && _remoteConfig.IsEffectsGrayscaleEnable();
}

// Takes the share of health lost, from 0 for a clear picture to 1.
void PlayerDamageEffectPlayer::ChangeGrayscaleValue(float value, bool immediately) {
    if (!ShowsGrayscale()) return;
    // Ends a fade still running on this volume; otherwise two tweens would write the weight, and
    // the older one's OnComplete could switch the volume off too early.
    Tween::Complete(_grayscaleVolume);
    if (immediately) {
        _grayscaleVolume->SetEnabled(value > 0);
        SetVolumeWeight(value);
        return;
    }
    // The volume may be off after an earlier return to 0, and the fade would then not be seen.
    _grayscaleVolume->SetEnabled(true);
    Tween::Value(this, _grayscaleVolume->Weight(), value, _config.GrayscaleAnimDuration(),
                 [this](float shown) { SetVolumeWeight(shown); })
        .Target(_grayscaleVolume)
        .OnComplete([this, value] { _grayscaleVolume->SetEnabled(value > 0); });
}

// Dereferences the volume unchecked, so calls must come by way of ChangeGrayscaleValue, which
// tests it first.
void PlayerDamageEffectPlayer::SetVolumeWeight(float value) {
    _grayscaleVolume->SetWeight(_config.GrayscaleAnimationCurve().Evaluate(value));
}

void PlayerDamageEffectComponentInstaller::InstallBindings(Container& container) {
    container.Bind<PlayerDamageEffectPlayer>().AsInterfaces().With(_config).Eager();
    container.Bind<PlayerDamageEffectModel>().WhenInjectedInto<PlayerDamageEffectPlayer>();
    // The binding is limited to the effect player, so other classes that ask for a Volume are not
    // given this one.
    if (const Template<Volume>& volume = _config->GrayscaleVolumeTemplate()) {
        container.Bind<Volume>().FromTemplate(volume).WhenInjectedInto<PlayerDamageEffectPlayer>();
    }
}

} // namespace player
