#pragma once

#include "engine/assets/assets.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Decoded sound, its channels interleaved.
struct AudioSamples {
    std::vector<std::int16_t> values;
    int channelCount = 1;
    int rate = 1;
};

/// An Ogg Vorbis file, mono or stereo. Only a mono clip can be placed in the world.
class AudioClip : public Asset {
public:
    static std::unique_ptr<AudioClip> Load(const std::string& path);

    /// Throws when the file is damaged.
    explicit AudioClip(std::string bytes);

    /// In seconds.
    float Length() const { return _length; }
    AudioSamples Decode() const;

private:
    std::string _bytes;
    float _length = 0;
};

} // namespace engine
