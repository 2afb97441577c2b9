/*
 * Checks the sounds, the breathing threshold and the start of the grey curve.
 */
#include "player/health/player_damage_effect_config.h"

#include "engine/render/volume.h"

namespace player {

ENGINE_REGISTER(PlayerDamageEffectConfig)

void PlayerDamageEffectConfig::Validate() const {
    Require(_hurtSoundsId.NamesSound() && _dieSoundsId.NamesSound() && _breathingSoundId.NamesSound(),
            "being hurt, dying and breathing each need a sound");
    Require(_breathingThreshold >= 0 && _breathingThreshold <= 1, "_breathingThreshold is a share of full health");
    // GrayAmount is 0 at full health, and SetVolumeWeight passes that through this curve to get
    // the weight.
    Require(_grayscaleAnimationCurve.Evaluate(0) == 0, "the picture must not be grey at full health");
}

} // namespace player
