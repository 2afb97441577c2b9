#pragma once

#include "foundation/sounds/sound_id.h"
#include "prelude.h"

namespace foundation {

/// An authored sound. Only its group is played: the library's own volume and pitch count, not these.
struct SoundPlayer {
    SoundId SoundGroup;
    Vector2 VolumeRange{1, 1};
    Vector2 PitchRange{1, 1};
    float VolumeMultiplier = 1;

    ENGINE_RECORD(SoundPlayer, (SoundGroup, VolumeRange, PitchRange, VolumeMultiplier))
};

} // namespace foundation
