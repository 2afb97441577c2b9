#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Where the mix goes. `Loopback` hands it to AudioDevice::Render, so that tests can listen.
enum class EAudioOutput { None, Speakers, Loopback };

/// OpenAL, as a fixed row of voices that are told how loud they are and from which side they come.
class AudioDevice {
public:
    using Buffer = unsigned;

    static constexpr int LOOPBACK_RATE = 44100;

    /// Empty when there is no such output. Only one can be open at a time.
    static std::unique_ptr<AudioDevice> Open(EAudioOutput output, int voiceCount);
    ~AudioDevice();

    /// The buffer lives as long as the device.
    Buffer Upload(std::span<const std::int16_t> samples, int channelCount, int sampleRate);

    /// `direction` is in the listener's space.
    void Adjust(int voice, float gain, float pitch, Vector3 direction);
    void Start(int voice, Buffer buffer, bool loops);
    void Stop(int voice);
    /// Silences the voice over the device's next update, where a stop would cut it off with a click.
    void Fade(int voice);
    void SetMasterGain(float gain);
    void SetPaused(bool isPaused);

    /// Mixes the next stretch of a loopback device, left and right interleaved.
    void Render(std::span<float> samples);

private:
    AudioDevice() = default;

    std::vector<unsigned> _sources;
    std::vector<Buffer> _buffers;
};

} // namespace engine
