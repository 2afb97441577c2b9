#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_channel.h"
#include "engine/scene/component.h"

namespace engine {

struct Playback;

/// Plays clips from its object, for as long as it is enabled. Its settings also apply to what is already playing.
class AudioSource : public Component {
public:
    /// Plays its own clip from the beginning.
    void Play();
    /// Plays over whatever is playing, without looping.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    bool IsPlaying() const;

    Ref<AudioClip> Clip() const { return _clip; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    /// 0 is flat, 1 fully placed in the world.
    void SetSpatialBlend(float blend);
    void SetMinDistance(float metres);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    SoundChannel Launch(const AudioClip& clip, float volumeScale, bool loops);
    void Configure(Playback& playback) const;
    void Change(float& setting, float value);

    Ref<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    float _spatialBlend = 0;
    float _minDistance = 1;
    bool _loop = false;
    bool _playOnEnable = false;
    SoundChannel _channel;

    ENGINE_COMPONENT(AudioSource, (Component),
                     (_clip, _volume, _pitch, _spatialBlend, _minDistance, _loop, _playOnEnable))
};

} // namespace engine
