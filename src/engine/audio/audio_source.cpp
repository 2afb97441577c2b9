/*
 * Turns the component's settings into Playbacks for the global mixer and keeps no list of its
 * plays: to stop, query or retune them it scans the mixer's voices for those it owns. Both kinds
 * of play go through Launch, which starts nothing while the source is inactive or disabled. The
 * channel is kept for the main play only, so that it can restart by itself.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/register.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/global.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(AudioSource)

void AudioSource::Play() {
    // Ends just the previous main play, so one-shots ring on, and does so even when there is no
    // clip to start.
    _channel.Stop();
    if (_clip) _channel = Launch(*_clip, 1, _loop);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) { Launch(clip, volumeScale, false); }

void AudioSource::Stop() {
    for (AudioMixer::Voice& voice : Global<AudioMixer>().Voices())
        if (voice.owner == this) Global<AudioMixer>().Stop(voice);
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(Global<AudioMixer>().Voices(),
                               [this](const auto& voice) { return voice.owner == this; });
}

void AudioSource::SetVolume(float volume) { Change(_volume, Math::Clamp01(volume)); }
void AudioSource::SetPitch(float pitch) { Change(_pitch, pitch); }
void AudioSource::SetSpatialBlend(float blend) { Change(_spatialBlend, Math::Clamp01(blend)); }
void AudioSource::SetMinDistance(float metres) { Change(_minDistance, metres); }

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

SoundChannel AudioSource::Launch(const AudioClip& clip, float volumeScale, bool loops) {
    if (!IsActiveAndEnabled()) return {};
    Playback playback{.volumeScale = volumeScale, .loops = loops, .follows = GetTransform()};
    Configure(playback);
    return Global<AudioMixer>().Play(this, clip, playback);
}

// Leaves volumeScale, loops and follows alone, so a retuned one-shot keeps its own scale.
void AudioSource::Configure(Playback& playback) const {
    playback.volume = _volume;
    playback.pitch = _pitch;
    playback.spatialBlend = _spatialBlend;
    playback.minDistance = _minDistance;
}

void AudioSource::Change(float& setting, float value) {
    // Stored first, because Configure reads the fields.
    setting = value;
    for (AudioMixer::Voice& voice : Global<AudioMixer>().Voices())
        if (voice.owner == this) Configure(voice.playback);
}

} // namespace engine
