#pragma once

#include "prelude.h"

namespace foundation {

/// An authored sound. Only its group is played: the library's own volume and pitch count, not these.
struct SoundPlayer {
    std::string SoundGroup;
    Vector2 VolumeRange{1, 1};
    Vector2 PitchRange{1, 1};
    float VolumeMultiplier = 1;

    ENGINE_RECORD(SoundPlayer, (SoundGroup, VolumeRange, PitchRange, VolumeMultiplier))
};

} // namespace foundation
