#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/audio/sound_library.h"

#include <algorithm>

/// How many voices are playing the library's sound of that name.
inline int Plays(std::string_view name) {
    return static_cast<int>(std::ranges::count_if(
        engine::Global<engine::AudioMixer>().Voices(),
        [&](const auto& voice) { return voice.serial != 0 && voice.sound && voice.sound->name == name; }));
}
