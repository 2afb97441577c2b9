/*
 * Looks the handle up in the global mixer on each call, so stopping a play that has ended does
 * nothing.
 */
#include "engine/audio/sound_channel.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/global.h"

namespace engine {

bool SoundChannel::IsPlaying() const { return Global<AudioMixer>().Find(*this) != nullptr; }

void SoundChannel::Stop() const {
    if (AudioMixer::Voice* voice = Global<AudioMixer>().Find(*this)) Global<AudioMixer>().Stop(*voice);
}

} // namespace engine
