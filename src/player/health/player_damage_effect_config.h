/*
 * Holds the settings that PlayerDamageEffectPlayer reads when the player is hurt, dies, runs low
 * on health or heals.
 */
#pragma once

#include "engine/core/curve.h"
#include "foundation/haptics/vibration_id.h"
#include "foundation/sounds/sound_id.h"
#include "prelude.h"

namespace engine {
class Volume;
} // namespace engine

namespace player {

/// How being hurt and dying are felt.
class PlayerDamageEffectConfig final : public Asset {
public:
    // KickCamera flips the signs of x and y at random, so just their size counts; z is applied as
    // set.
    Vector3 CameraForceWhenDamageApply() const { return _cameraForceWhenDamageApply; }
    foundation::EVibrationId HurtVibrationId() const { return _hurtVibrationId; }
    const foundation::SoundId& HurtSoundsId() const { return _hurtSoundsId; }
    // Used in place of the hurt vibration, not after it, when a hit leaves no health.
    foundation::EVibrationId DieVibrationId() const { return _dieVibrationId; }
    const foundation::SoundId& DieSoundsId() const { return _dieSoundsId; }
    /// The share of full health below which the player breathes heavily.
    float BreathingThreshold() const { return _breathingThreshold; }
    // The same id starts the breathing and stops it.
    const foundation::SoundId& BreathingSoundGroup() const { return _breathingSoundId; }
    /// May be empty.
    const Template<Volume>& GrayscaleVolumeTemplate() const { return _grayscaleVolumeTemplate; }
    /// From the share of health lost to the volume's weight.
    const Curve& GrayscaleAnimationCurve() const { return _grayscaleAnimationCurve; }
    // Applies to animated changes, such as a hit; healing sets the picture at once.
    float GrayscaleAnimDuration() const { return _grayscaleAnimDuration; }

    // The vibrations may stay NONE and the volume template may stay empty, but the three sounds
    // must be named.
    void Validate() const override;

private:
    Vector3 _cameraForceWhenDamageApply{0};
    foundation::EVibrationId _hurtVibrationId = foundation::EVibrationId::NONE;
    foundation::SoundId _hurtSoundsId;
    foundation::EVibrationId _dieVibrationId = foundation::EVibrationId::NONE;
    foundation::SoundId _dieSoundsId;
    float _breathingThreshold = 0.5f;
    foundation::SoundId _breathingSoundId;
    // When empty, the installer binds no Volume for the effect player, which then leaves the
    // picture alone.
    Template<Volume> _grayscaleVolumeTemplate;
    // A straight line: losing 30 of 100 health gives a weight of 0.3.
    Curve _grayscaleAnimationCurve = Curve::Linear(0, 0, 1, 1);
    float _grayscaleAnimDuration = 0.5f;

    ENGINE_ASSET(PlayerDamageEffectConfig, (),
                 (_cameraForceWhenDamageApply, _hurtVibrationId, _hurtSoundsId, _dieVibrationId, _dieSoundsId,
                  _breathingThreshold, _breathingSoundId, _grayscaleVolumeTemplate, _grayscaleAnimationCurve,
                  _grayscaleAnimDuration))
};

} // namespace player
