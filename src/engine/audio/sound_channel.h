#pragma once

#include <cstdint>

namespace engine {

struct Sound;

/// A handle to one play. It tests false once that has ended, and never affects a later one.
class SoundChannel {
public:
    bool IsPlaying() const;
    explicit operator bool() const { return IsPlaying(); }
    void Stop() const;

private:
    friend class AudioMixer;

    int _voice = 0;
    std::uint64_t _serial = 0;
};

} // namespace engine
