#pragma once

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_channel.h"
#include "engine/core/ref.h"

#include <array>
#include <map>
#include <string>

namespace engine {

class AudioClip;
class Transform;

/// How one play sounds, and where.
struct Playback {
    float volume = 1;
    /// Set once for a play, whereas the volume may follow its source.
    float volumeScale = 1;
    float pitch = 1;
    bool loops = false;
    /// 0 is flat, 1 fully placed in the world.
    float spatialBlend = 0;
    /// Full volume within this many metres, and half of it at twice the distance.
    float minDistance = 1;
    Vector3 position{0};
    /// Once this is gone a loop ends, and a single play finishes where it last was.
    Ref<Transform> follows;
};

/// A Global that keeps every play. It times them itself, so they end on the same frame with or without a device.
class AudioMixer {
public:
    static constexpr int VOICE_COUNT = 64;
    /// Every clip is mastered up to nearly the same peak, and a shot, its hit and a severed part start on one frame.
    /// The mix leaves them the room to add up, about 4 dB, rather than leaning on the speakers' limiter.
    static constexpr float MIX_GAIN = 0.63f;

    /// One of the plays that can run at once.
    struct Voice {
        Playback playback;
        /// Whoever started it, and the library entry if there is one.
        Ref<const Object> owner;
        const Sound* sound = nullptr;
        /// Counts plays, so a lower one is older. 0 marks a free voice.
        std::uint64_t serial = 0;
        /// Seconds of the clip, which pass faster at a higher pitch.
        float remaining = 0;
        std::int64_t startFrame = 0;
    };

    /// Without this call, or when it fails, nothing is heard.
    bool Open(EAudioOutput output);
    AudioDevice* Device() const { return _device.get(); }

    /// Decodes the clip now, rather than on its first play.
    void Prepare(const AudioClip& clip);
    /// The play ends with its owner. The channel is empty when every voice is busy.
    SoundChannel Play(const Object* owner, const AudioClip& clip, const Playback& playback,
                      const Sound* sound = nullptr);
    void Stop(Voice& voice);
    /// Null once that play has ended.
    Voice* Find(SoundChannel channel);
    std::span<Voice> Voices() { return _voices; }

    /// Plays go on while muted.
    void SetMuted(bool isMuted);
    bool IsMuted() const { return _isMuted; }
    /// Holds every play where it is, while the application is in the background.
    void SetPaused(bool isPaused);

    /// Once a frame, after everything has moved.
    void Update(const Pose& listener);

private:
    int IndexOf(const Voice& voice) const { return static_cast<int>(&voice - _voices.data()); }
    Voice* NextFreeVoice();
    void Place(Voice& voice);

    std::unique_ptr<AudioDevice> _device;
    std::map<std::string, AudioDevice::Buffer> _buffers;
    std::array<Voice, VOICE_COUNT> _voices;
    /// Seconds until the device stops a voice that is fading out, or 0.
    std::array<float, VOICE_COUNT> _fades{};
    Pose _listener;
    std::uint64_t _lastSerial = 0;
    int _lastVoice = 0;
    bool _isMuted = false;
};

} // namespace engine
