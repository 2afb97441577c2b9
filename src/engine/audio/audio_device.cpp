/*
 * Wraps an OpenAL device whose sources are addressed by voice index. Open makes the context
 * current and the other methods act on whichever context that is, so no handle is stored. Loudness
 * over distance is left to the caller, and positions here serve only to give a direction.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {
namespace {

constexpr ALCint LOOPBACK_FORMAT[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      AudioDevice::LOOPBACK_RATE,
                                      0};
/// A volley of shots adds up past full scale; the limiter keeps that from clipping.
constexpr ALCint SPEAKER_FORMAT[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};

// Gives the right device only while this object's context is current.
ALCdevice* CurrentDevice() { return alcGetContextsDevice(alcGetCurrentContext()); }

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(EAudioOutput output, int voiceCount) {
    if (output == EAudioOutput::None) return nullptr;
    const bool isLoopback = output == EAudioOutput::Loopback;
    ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, isLoopback ? LOOPBACK_FORMAT : SPEAKER_FORMAT);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }

    // From here on the destructor does the cleanup, including when the sources cannot be made and
    // the result is dropped.
    std::unique_ptr<AudioDevice> result(new AudioDevice);
    alcMakeContextCurrent(context);
    // Turns off OpenAL's own falloff, which would otherwise be applied on top of the gain given to
    // Adjust.
    alDistanceModel(AL_NONE);
    result->_sources.resize(voiceCount);
    alGenSources(voiceCount, result->_sources.data());
    return alGetError() == AL_NO_ERROR ? std::move(result) : nullptr;
}

AudioDevice::~AudioDevice() {
    // Sources go first, since OpenAL refuses to delete a buffer that is still attached to one. The
    // device and context are then looked up before the context is released, as neither can be
    // found afterwards.
    alDeleteSources(static_cast<ALsizei>(_sources.size()), _sources.data());
    alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
    ALCdevice* device = CurrentDevice();
    ALCcontext* context = alcGetCurrentContext();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

AudioDevice::Buffer AudioDevice::Upload(std::span<const std::int16_t> samples, int channelCount, int sampleRate) {
    Buffer& buffer = _buffers.emplace_back();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channelCount == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
    return buffer;
}

void AudioDevice::Adjust(int voice, float gain, float pitch, Vector3 direction) {
    alSourcef(_sources[voice], AL_GAIN, gain);
    alSourcef(_sources[voice], AL_PITCH, pitch);
    // OpenAL's listener looks down negative z.
    alSource3f(_sources[voice], AL_POSITION, direction.x, direction.y, -direction.z);
}

void AudioDevice::Start(int voice, Buffer buffer, bool loops) {
    // OpenAL rejects a new buffer on a source that is playing or paused. The gain is not touched
    // here, so a voice silenced by Fade needs an Adjust before it is heard again.
    Stop(voice);
    alSourcei(_sources[voice], AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(_sources[voice], AL_LOOPING, loops);
    alSourcePlay(_sources[voice]);
}

void AudioDevice::Stop(int voice) { alSourceStop(_sources[voice]); }

void AudioDevice::Fade(int voice) { alSourcef(_sources[voice], AL_GAIN, 0); }

void AudioDevice::SetMasterGain(float gain) { alListenerf(AL_GAIN, gain); }

void AudioDevice::SetPaused(bool isPaused) {
    // The state is checked because playing a source that has stopped would start its sound again
    // from the beginning, while a paused one carries on where it was.
    for (const ALuint source : _sources) {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (isPaused && state == AL_PLAYING) alSourcePause(source);
        if (!isPaused && state == AL_PAUSED) alSourcePlay(source);
    }
}

void AudioDevice::Render(std::span<float> samples) {
    // OpenAL counts frames of two floats: 882 floats are 441 frames, or 10 ms at LOOPBACK_RATE.
    alcRenderSamplesSOFT(CurrentDevice(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

} // namespace engine
