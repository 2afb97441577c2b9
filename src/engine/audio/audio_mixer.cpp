/*
 * Tracks which voices are in use and turns each one's playback settings into gain, pitch and
 * direction for the device. Play claims a voice, Update ages and moves it, and Stop or the end of
 * the clip frees it. A serial of 0 marks a free voice. The tracking goes on without a device, so
 * channels behave the same when there is no output.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

constexpr float LOWEST_PITCH = 0.01f;
/// Longer than the device takes to fade a voice out, which is one of its updates.
constexpr float FADE_SECONDS = 0.06f;

float Pitch(const Playback& playback) { return Math::Max(LOWEST_PITCH, playback.pitch); }

} // namespace

bool AudioMixer::Open(EAudioOutput output) {
    _buffers.clear();
    _fades = {};
    // The old device must be gone before the next one opens: its destructor tears down the current
    // context, which would by then be the new one.
    _device.reset();
    _device = AudioDevice::Open(output, VOICE_COUNT);
    SetMuted(_isMuted);
    return _device != nullptr;
}

void AudioMixer::Prepare(const AudioClip& clip) {
    if (!_device || _buffers.contains(clip.Path())) return;
    const AudioSamples samples = clip.Decode();
    _buffers[clip.Path()] = _device->Upload(samples.values, samples.channelCount, samples.rate);
}

SoundChannel AudioMixer::Play(const Object* owner, const AudioClip& clip, const Playback& playback,
                              const Sound* sound) {
    Voice* voice = NextFreeVoice();
    if (!voice) return {};
    *voice = {playback, owner, sound, ++_lastSerial, clip.Length(), Time::FrameCount()};
    // Sets the gain before the start, as an earlier Fade may have left this source at zero.
    Place(*voice);
    Prepare(clip);
    // The voice may have been freed by Stop a moment ago. Its leftover countdown would cut off the
    // new sound.
    _fades[IndexOf(*voice)] = 0;
    if (_device) _device->Start(IndexOf(*voice), _buffers[clip.Path()], playback.loops);

    SoundChannel channel;
    channel._voice = IndexOf(*voice);
    channel._serial = voice->serial;
    return channel;
}

// The voice is free at once, while its source plays on silently until Update has counted down the
// fade. At 60 updates a second, 0.06 seconds run out on the fourth.
void AudioMixer::Stop(Voice& voice) {
    voice = {};
    if (!_device) return;
    _device->Fade(IndexOf(voice));
    _fades[IndexOf(voice)] = FADE_SECONDS;
}

AudioMixer::Voice* AudioMixer::Find(SoundChannel channel) {
    Voice& voice = _voices[channel._voice];
    // The serial tells a stale channel from the sound that has since taken its voice. The test
    // against 0 keeps an empty channel from matching a free voice.
    return voice.serial != 0 && voice.serial == channel._serial && voice.owner ? &voice : nullptr;
}

void AudioMixer::SetMuted(bool isMuted) {
    _isMuted = isMuted;
    if (_device) _device->SetMasterGain(isMuted ? 0 : MIX_GAIN);
}

void AudioMixer::SetPaused(bool isPaused) {
    if (_device) _device->SetPaused(isPaused);
}

void AudioMixer::Update(const Pose& listener) {
    _listener = listener;
    for (int index = 0; index < VOICE_COUNT; ++index) {
        float& fade = _fades[index];
        if (fade > 0 && (fade -= Time::UnscaledDelta()) <= 0 && _device) _device->Stop(index);
    }
    for (Voice& voice : _voices) {
        if (voice.serial == 0) continue;
        const Playback& playback = voice.playback;
        // Tells a transform that has been destroyed from one that was never set, whose lifetime is
        // still the default. Only loops end with it; a single play finishes at its last position.
        const bool hasLostItsTransform = !playback.follows && playback.follows.GetLifetime() != Lifetime();
        // Counted in seconds of the clip: at pitch 2, a clip of 3 seconds is over after 1.5.
        voice.remaining -= Time::UnscaledDelta() * Pitch(playback);
        if (!voice.owner || (playback.loops && hasLostItsTransform))
            Stop(voice);
        else if (!playback.loops && voice.remaining <= 0)
            voice = {}; // The device lags a little, and is left to finish.
        else
            Place(voice);
    }
}

/// Takes the voices in turn, which gives each one time to ring out.
AudioMixer::Voice* AudioMixer::NextFreeVoice() {
    for (int tried = 0; tried < VOICE_COUNT; ++tried) {
        _lastVoice = (_lastVoice + 1) % VOICE_COUNT;
        if (_voices[_lastVoice].serial == 0) return &_voices[_lastVoice];
    }
    return nullptr;
}

void AudioMixer::Place(Voice& voice) {
    if (!_device) return;
    Playback& playback = voice.playback;
    if (playback.follows) playback.position = playback.follows->Position();
    Vector3 offset = Math::Inverse(_listener.rotation) * (playback.position - _listener.position);
    // Treated as being at the listener, which gives full volume from the front.
    if (!Math::IsFinite(offset)) offset = Math::Zero;

    const float distance = Math::Length(offset);
    const float falloff = distance > playback.minDistance && distance > 0 ? playback.minDistance / distance : 1;
    // With a minDistance of 5, a sound 20 away has a falloff of 0.25; a spatialBlend of 0.5
    // softens that to 0.625.
    const float gain =
        Math::Max(0.0f, playback.volume * playback.volumeScale * Math::Lerp(1, falloff, playback.spatialBlend));
    // Flat and very near sounds lean to the front, so that the player's own gun is not heard in one ear.
    const float sideways = playback.spatialBlend * Math::Clamp01(distance / Math::Max(0.01f, playback.minDistance));
    _device->Adjust(IndexOf(voice), gain, Pitch(playback),
                    Math::Lerp(Math::Forward, Math::Normalized(offset), sideways));
}

} // namespace engine
