#include "engine/audio/audio_manager.h"

#include "engine/assets/register.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

AudioMixer& Mixer() { return Global<AudioMixer>(); }

/// False when a single play of the sound has already started on this frame: the same hit on every zombie of a blast,
/// or of every pellet of a shot, would otherwise start in step and add up to one sound many times as loud. A loop,
/// which would then never be heard, always starts.
bool MakeRoomFor(const Sound& sound) {
    AudioMixer::Voice* oldest = nullptr;
    int plays = 0;
    for (AudioMixer::Voice& voice : Mixer().Voices()) {
        if (voice.sound != &sound) continue;
        if (!sound.loops && voice.startFrame == Time::FrameCount()) return false;
        ++plays;
        if (!oldest || voice.serial < oldest->serial) oldest = &voice;
    }
    if (oldest && plays >= sound.maxPlays) Mixer().Stop(*oldest);
    return true;
}

} // namespace

ENGINE_REGISTER(AudioManager)

SoundChannel AudioManager::Play(const Sound& sound) { return Launch(sound, {}); }

SoundChannel AudioManager::Play(const Sound& sound, Vector3 position) {
    return Launch(sound, {.spatialBlend = 1, .position = position});
}

SoundChannel AudioManager::Play(const Sound& sound, Ref<Transform> follows) {
    return follows ? Launch(sound, {.spatialBlend = 1, .follows = follows}) : Play(sound);
}

void AudioManager::Stop(const Sound& sound) {
    for (AudioMixer::Voice& voice : Mixer().Voices())
        if (voice.sound == &sound) Mixer().Stop(voice);
}

void AudioManager::Stop(const Sound& sound, const Transform* follows) {
    for (AudioMixer::Voice& voice : Mixer().Voices())
        if (follows && voice.sound == &sound && voice.playback.follows == follows) Mixer().Stop(voice);
}

void AudioManager::SetMuted(bool isMuted) { Mixer().SetMuted(isMuted); }

bool AudioManager::IsMuted() const { return Mixer().IsMuted(); }

void AudioManager::OnStart() {
    if (_library && Mixer().Device()) StartRoutine(PrepareRoutine());
}

// Decoding everything at once would hold up the launch, and decoding on demand would stall the first shot.
Routine AudioManager::PrepareRoutine() {
    for (const Sound& sound : _library->Sounds()) {
        for (const Ref<AudioClip>& take : sound.takes) {
            Mixer().Prepare(*take);
            co_await NextFrame();
        }
    }
}

SoundChannel AudioManager::Launch(const Sound& sound, Playback playback) {
    if (sound.takes.empty() || !MakeRoomFor(sound)) return {};
    playback.volume = sound.volume;
    playback.pitch = Random::Range(sound.pitch);
    playback.loops = sound.loops;
    playback.minDistance = sound.minDistance;
    return Mixer().Play(this, *Random::Pick(sound.takes), playback, &sound);
}

} // namespace engine
