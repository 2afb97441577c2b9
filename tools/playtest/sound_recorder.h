#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace playtest {

/// Writes what the game's loopback mix plays to a WAV file: stereo 32-bit float at the device's rate, so that a mix
/// that goes past full scale shows as such rather than as clipped samples.
class SoundRecorder {
public:
    /// Throws when the file cannot be made.
    explicit SoundRecorder(const std::string& path);
    ~SoundRecorder();

    /// Opens the loopback output of the running application's mixer.
    static void Listen();
    /// Takes the next `seconds` of the mix, or silence while nothing is listening.
    void Record(double seconds);

private:
    void WriteHeader();

    std::string _path;
    std::ofstream _file;
    std::vector<float> _samples;
    double _owedFrames = 0;
    uint32_t _frameCount = 0;
};

} // namespace playtest
