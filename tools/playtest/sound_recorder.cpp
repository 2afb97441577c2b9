/*
 * Pulls the mix from the audio device as game time passes and appends it to a WAV file. The
 * constructor writes a header with zero frames to hold its place, and the destructor writes it
 * again over the same bytes with the true sizes, so WriteHeader must put out the same length both
 * times.
 */
#include "sound_recorder.h"

#include <bit>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/audio/audio_mixer.h"

namespace playtest {

using namespace engine;

namespace {

constexpr uint16_t FLOAT_FORMAT = 3;
constexpr uint16_t CHANNEL_COUNT = 2;
constexpr uint16_t BYTES_PER_FRAME = CHANNEL_COUNT * sizeof(float);

static_assert(std::endian::native == std::endian::little, "WAV files are little-endian");

template <class T>
void Put(std::ofstream& file, T value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

SoundRecorder::SoundRecorder(const std::string& path) : _path(path), _file(path, std::ios::binary) {
    WriteHeader();
    if (!_file) throw std::runtime_error(fmt::format("cannot write {}", path));
}

SoundRecorder::~SoundRecorder() {
    // The sizes in the header are only known now.
    _file.seekp(0);
    WriteHeader();
    // Closing flushes what is still buffered, so the test below also catches a full disk.
    _file.close();
    if (!_file) fmt::print(stderr, "playtest: cannot finish {}\n", _path);
}

void SoundRecorder::Listen() {
    if (!Global<AudioMixer>().Open(EAudioOutput::Loopback))
        throw std::runtime_error("there is no loopback sound output");
}

void SoundRecorder::Record(double seconds) {
    // Carries the fraction of a frame over to the next call: at a rate of 48,000 and 144 calls a
    // second, each is owed 333.3 frames and gets 333, or 334 about every third time.
    _owedFrames += seconds * AudioDevice::LOOPBACK_RATE;
    const auto frames = static_cast<size_t>(_owedFrames);
    if (frames == 0) return;
    _owedFrames -= static_cast<double>(frames);
    _samples.assign(frames * CHANNEL_COUNT, 0.0f);
    if (AudioDevice* device = Global<AudioMixer>().Device()) device->Render(_samples);
    _file.write(reinterpret_cast<const char*>(_samples.data()), static_cast<std::streamsize>(_samples.size() * 4));
    _frameCount += static_cast<uint32_t>(frames);
}

void SoundRecorder::WriteHeader() {
    const uint32_t dataBytes = _frameCount * BYTES_PER_FRAME;
    _file.write("RIFF", 4);
    // Counts what follows this field: 4 bytes of WAVE, 26 of format chunk, 12 of fact chunk and 8
    // before the samples.
    Put<uint32_t>(_file, 50 + dataBytes);
    // A float format has the longer format chunk, and a fact chunk that counts the frames.
    _file.write("WAVEfmt ", 8);
    Put<uint32_t>(_file, 18);
    Put(_file, FLOAT_FORMAT);
    Put(_file, CHANNEL_COUNT);
    Put<uint32_t>(_file, AudioDevice::LOOPBACK_RATE);
    Put<uint32_t>(_file, AudioDevice::LOOPBACK_RATE * BYTES_PER_FRAME);
    Put(_file, BYTES_PER_FRAME);
    Put<uint16_t>(_file, 32);
    Put<uint16_t>(_file, 0);
    _file.write("fact", 4);
    Put<uint32_t>(_file, 4);
    Put(_file, _frameCount);
    _file.write("data", 4);
    Put(_file, dataBytes);
}

} // namespace playtest
