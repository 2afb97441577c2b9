#include "report.h"

#include <malloc.h>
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
                         {"lowest_health", Rounded(level.lowestHealth)},
                         {"heap_mb", Rounded(level.heapMb)}};
}

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

double HeapInUseMb() { return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024); }

void FrameTimes::Add(double ms) {
    ++_counts[std::clamp(static_cast<int>(ms * 1000), 0, MOST_MICROSECONDS)];
    ++_count;
    _sumMs += ms;
    _maxMs = std::max(_maxMs, ms);
}

Json FrameTimes::Summarize() const {
    const int64_t rank = std::max<int64_t>(_count - 1, 0) * 99 / 100;
    int p99 = 0;
    for (int64_t below = 0; p99 < MOST_MICROSECONDS && below + _counts[p99] <= rank; ++p99) below += _counts[p99];
    return Json::Members{{"mean", Rounded(_sumMs / static_cast<double>(std::max<int64_t>(_count, 1)))},
                         {"p99", Rounded(std::min(p99 / 1000.0, _maxMs))},
                         {"max", Rounded(_maxMs)}};
}

Json Report::ToJson() const {
    Json::Array played;
    for (const LevelResult& level : levels) played.push_back(Describe(level));
    const double frames = static_cast<double>(std::max<int64_t>(frameMs.Count(), 1));
    return Json::Members{
        {"levels", played},
        {"exceptions", exceptions},
        {"errors", errors},
        {"game_seconds", Rounded(gameSeconds)},
        {"wall_seconds", Rounded(wallSeconds)},
        {"boot_ms", Rounded(bootMs)},
        {"level_load_ms_max", Rounded(levelLoadMsMax)},
        {"frame_ms", frameMs.Summarize()},
        {"physics_ms_mean", Rounded(physicsMs / frames)},
        {"allocations_per_frame", Rounded(static_cast<double>(allocations) / frames)},
        {"share_of_frames_without_allocation", Rounded(framesWithoutAllocation / frames)},
        {"quiet_frames", quietFrames},
        {"quiet_frames_with_allocation", quietFramesWithAllocation},
        {"allocations_in_quiet_frames", allocationsInQuietFrames},
        {"drawn_frame_ms", drawnFrameMs.Summarize()},
        {"drawing_allocations_per_frame", Rounded(static_cast<double>(drawingAllocations) /
                                                  static_cast<double>(std::max<int64_t>(drawnFrameMs.Count(), 1)))},
        {"frames_drawn", framesDrawn},
        {"frames_over_draw_budget", framesOverDrawBudget},
        {"draw_calls_max", drawCalls.amount},
        {"draw_calls_max_at", drawCalls.where},
        {"triangles_max", triangles.amount},
        {"triangles_max_at", triangles.where},
        {"peak_rss_mb", Rounded(PeakMemoryMb())}};
}

} // namespace playtest
