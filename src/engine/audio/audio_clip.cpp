/*
 * Keeps a sound as its compressed bytes and unpacks it on request. The constructor checks the
 * length and channel count once, and Decode relies on those checks when it sizes its output.
 */
#include "engine/audio/audio_clip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <memory>

namespace engine {
namespace {

/// The length is a number in the file, and memory is reserved by it.
constexpr unsigned MOST_FRAMES = 48'000 * 600;

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

// The decoder reads from `bytes` without copying them, so they must stay alive and unmoved until
// it is closed.
Decoder OpenDecoder(const std::string& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    Decoder decoder(stb_vorbis_open_memory(data, static_cast<int>(bytes.size()), nullptr, nullptr), stb_vorbis_close);
    Require(decoder != nullptr, "not an Ogg Vorbis sound");
    return decoder;
}

} // namespace

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    return std::make_unique<AudioClip>(Content::Read(path));
}

AudioClip::AudioClip(std::string bytes) : _bytes(std::move(bytes)) {
    const Decoder decoder = OpenDecoder(_bytes);
    const unsigned frames = stb_vorbis_stream_length_in_samples(decoder.get());
    Require(frames > 0 && frames <= MOST_FRAMES, "the sound is empty, cut short or too long");
    Require(stb_vorbis_get_info(decoder.get()).channels <= 2, "the sound has over two channels");
    _length = stb_vorbis_stream_length_in_seconds(decoder.get());
}

AudioSamples AudioClip::Decode() const {
    const Decoder decoder = OpenDecoder(_bytes);
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    // The stream length counts frames, so it is multiplied by the channels: 1000 stereo frames
    // need 2000 values. The call below likewise takes the count of values, not frames. Whatever
    // the decoder does not fill stays zero, which is silence.
    std::vector<std::int16_t> values(stb_vorbis_stream_length_in_samples(decoder.get()) * info.channels);
    stb_vorbis_get_samples_short_interleaved(decoder.get(), info.channels, values.data(),
                                             static_cast<int>(values.size()));
    return {std::move(values), info.channels, static_cast<int>(info.sample_rate)};
}

} // namespace engine
