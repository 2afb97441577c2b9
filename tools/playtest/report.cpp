#include "report.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace playtest {
namespace {

using engine::Json;

double Rounded(double value) { return std::round(value * 1000) / 1000; }

Json Describe(const LevelResult& level) {
    return Json::Members{{"number", level.number},
                         {"type", level.type},
                         {"result", level.result},
                         {"weapon", level.weapon},
                         {"seconds", Rounded(level.seconds)},
                         {"kills", level.kills},
                         {"lowest_health", Rounded(level.lowestHealth)}};
}

Json Summarize(std::vector<float> samples) {
    if (samples.empty()) samples.push_back(0);
    std::ranges::sort(samples);
    return Json::Members{{"mean", Rounded(std::reduce(samples.begin(), samples.end(), 0.0) / samples.size())},
                         {"p99", Rounded(samples[(samples.size() - 1) * 99 / 100])},
                         {"max", Rounded(samples.back())}};
}

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

Json Report::ToJson() const {
    Json::Array played;
    for (const LevelResult& level : levels) played.push_back(Describe(level));
    const double frames = static_cast<double>(std::max<size_t>(frameMs.size(), 1));
    return Json::Members{{"levels", played},
                         {"exceptions", exceptions},
                         {"errors", errors},
                         {"game_seconds", Rounded(gameSeconds)},
                         {"wall_seconds", Rounded(wallSeconds)},
                         {"boot_ms", Rounded(bootMs)},
                         {"level_load_ms_max", Rounded(levelLoadMsMax)},
                         {"frame_ms", Summarize(frameMs)},
                         {"physics_ms_mean", Rounded(physicsMs / frames)},
                         {"allocations_per_frame", Rounded(static_cast<double>(allocations) / frames)},
                         {"share_of_frames_without_allocation", Rounded(framesWithoutAllocation / frames)},
                         {"draw_calls_max", drawCallsMax},
                         {"triangles_max", trianglesMax},
                         {"peak_rss_mb", Rounded(PeakMemoryMb())}};
}

} // namespace playtest
