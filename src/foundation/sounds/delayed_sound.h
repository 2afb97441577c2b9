#pragma once

#include "foundation/sounds/sound_player.h"

namespace foundation {

/// A sound that follows its cause by some seconds of game time.
struct DelayedSound {
    float Delay = 0;
    SoundPlayer Sound;

    ENGINE_RECORD(DelayedSound, (Delay, Sound))
};

} // namespace foundation
