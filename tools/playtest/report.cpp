/*
 * Gathers the figures of a playtest and turns them into JSON. FrameTimes keeps a histogram from
 * which a percentile can be read without storing each frame, and NoteDrawnFrame adds a drawn frame
 * to the totals and to a short list of the slowest. ToJson rounds the measurements and divides
 * sums into averages only at the end, so the stored numbers stay exact sums that can still grow.
 */
#include "report.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace playtest {
namespace {

using engine::DrawState;
using engine::DrawStates;
using engine::Json;

// Keeps three decimals, so 16.66667 becomes 16.667.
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

// Apart from the count, these are averages: 10 hits over 4 killed give 2.5. The speed is all
// metres over all seconds, so a zombie that lived longer weighs more in it.
Json Describe(const ZombieKindResult& kind) {
    return Json::Members{{"killed", kind.killed},
                         {"seconds_alive", Rounded(kind.Each(kind.secondsAlive))},
                         {"metres_a_second", Rounded(kind.MetresASecond())},
                         {"hits", Rounded(kind.Each(kind.hits))},
                         {"damage", Rounded(kind.Each(kind.damage))}};
}

constexpr size_t WORST_FRAMES_KEPT = 10;

Json Describe(const DrawnFrame& frame) {
    const engine::DrawStatistics& drawn = frame.drawn;
    return Json::Members{{"ms", Rounded(frame.ms)},
                         {"update_ms", Rounded(frame.updateMs)},
                         {"draw_ms", Rounded(frame.drawMs)},
                         {"process_cpu_ms", Rounded(frame.processCpuMs)},
                         {"at", frame.where},
                         {"spawns", frame.spawns},
                         {"shots_hits_deaths", frame.events},
                         {"allocations", frame.allocations},
                         {"draw_calls", drawn.drawCalls},
                         {"program_binds", drawn.programBinds},
                         {"texture_binds", drawn.textureBinds},
                         {"programs_built", drawn.programsBuilt},
                         {"texture_uploads", drawn.textureUploads},
                         {"mesh_uploads", drawn.meshUploads}};
}

// Linux gives ru_maxrss in kilobytes, hence the single division. It is the peak of the process's
// whole life, loading included, and not that of the fights alone.
double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace

double HeapInUseMb() {
    // A large block is mapped apart from the arenas, and which blocks count as large moves as blocks are freed, so
    // the two together are what is in use.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

void FrameTimes::Add(double ms) {
    // One slot stands for one microsecond, with fractions cut off: 2.5 ms goes to slot 2500, and
    // 72 ms to the last one, 50000. The sum and the maximum below take the time as it is, so long
    // frames still count in full there.
    ++_counts[std::clamp(static_cast<int>(ms * 1000), 0, MOST_MICROSECONDS)];
    ++_count;
    _sumMs += ms;
    _maxMs = std::max(_maxMs, ms);
}

Json FrameTimes::Summarize() const {
    // The rank counts from 0 and is multiplied before it is divided, to keep the integer precise:
    // 200 frames give 199 * 99 / 100 = 197, the 198th shortest.
    const int64_t rank = std::max<int64_t>(_count - 1, 0) * 99 / 100;
    int p99 = 0;
    // Walks up the slots until the frames passed exceed the rank. With one frame each at 1, 2 and
    // 3 ms the rank is 1, and the walk stops at slot 2000, which is 2 ms.
    for (int64_t below = 0; p99 < MOST_MICROSECONDS && below + _counts[p99] <= rank; ++p99) below += _counts[p99];
    return Json::Members{{"mean", Rounded(_sumMs / static_cast<double>(std::max<int64_t>(_count, 1)))},
                         {"p99", Rounded(std::min(p99 / 1000.0, _maxMs))},
                         {"max", Rounded(_maxMs)}};
}

bool Report::IsAmongWorstDrawn(double ms) const {
    // The size is tested first, so back() is not called on an empty list. In a full list a frame
    // must be slower than the last entry; an equal one stays out.
    return worstDrawnFrames.size() < WORST_FRAMES_KEPT || ms > worstDrawnFrames.back().ms;
}

void Report::NoteDrawnFrame(const DrawnFrame& frame) {
    const engine::DrawStatistics& drawn = frame.drawn;
    // The totals come before the early return, because they count every frame and not just the
    // slowest.
    drawnInFights += drawn;
    programBindsMax = std::max(programBindsMax, drawn.programBinds);
    drawnFramesOver100Ms += frame.ms > 100;

    if (!IsAmongWorstDrawn(frame.ms)) return;
    // The list runs from slow to fast, hence greater. The place found is behind equal times, so
    // earlier frames stay ahead: into 30, 20, 20 a 25 goes second and another 20 goes last.
    const auto place = std::ranges::upper_bound(worstDrawnFrames, frame.ms, std::greater(), &DrawnFrame::ms);
    worstDrawnFrames.insert(place, frame);
    // The list may hold one frame too many for a moment; the fastest then drops off the end.
    if (worstDrawnFrames.size() > WORST_FRAMES_KEPT) worstDrawnFrames.pop_back();
}

Json Report::ToJson() const {
    Json::Array played;
    for (const LevelResult& level : levels) played.push_back(Describe(level));
    Json::Members zombies;
    for (const auto& [name, kind] : zombieKinds) zombies.push_back({name, Describe(kind)});
    Json::Array worst;
    for (const DrawnFrame& frame : worstDrawnFrames) worst.push_back(Describe(frame));
    // Both divisors are at least 1, so a run without a fight or without drawing does not divide by
    // zero.
    const double frames = static_cast<double>(std::max<int64_t>(frameMs.Count(), 1));
    const double drawnFrames = static_cast<double>(std::max<int64_t>(drawnFrameMs.Count(), 1));
    const auto perDrawnFrame = [drawnFrames](int count) { return Rounded(count / drawnFrames); };
    Json::Members members{
        {"levels", played},
        {"zombies", zombies},
        {"exceptions", exceptions},
        {"errors", errors},
        {"game_seconds", Rounded(gameSeconds)},
        {"wall_seconds", Rounded(wallSeconds)},
        {"boot_ms", Rounded(bootMs)},
        {"boot_wall_ms", Rounded(bootWallMs)},
        {"shader_cache", hasEmptyShaderCache ? "empty" : "the machine's"},
        {"level_load_ms_max", Rounded(levelLoadMsMax)},
        {"frame_outside_fights_ms_max", Rounded(frameOutsideFightsMsMax)},
        {"frame_ms", frameMs.Summarize()},
        {"physics_ms_mean", Rounded(physicsMs / frames)},
        {"allocations_per_frame", Rounded(static_cast<double>(allocations) / frames)},
        {"share_of_frames_without_allocation", Rounded(framesWithoutAllocation / frames)},
        {"quiet_frames", quietFrames},
        {"quiet_frames_with_allocation", quietFramesWithAllocation},
        {"allocations_in_quiet_frames", allocationsInQuietFrames},
        {"drawn_frame_ms", drawnFrameMs.Summarize()},
        {"drawn_frames_over_100_ms", drawnFramesOver100Ms},
        {"drawn_frame_outside_fights_ms_max", Rounded(drawnFrameOutsideFightsMsMax)},
        {"drawn_frame_at_launch_ms_max", Rounded(drawnFrameAtLaunchMsMax)},
        {"drawing_allocations_per_frame", Rounded(static_cast<double>(drawingAllocations) / drawnFrames)},
        {"draw_calls_per_frame", perDrawnFrame(drawnInFights.drawCalls)},
        {"program_binds_per_frame", perDrawnFrame(drawnInFights.programBinds)},
        {"program_binds_max", programBindsMax},
        {"texture_binds_per_frame", perDrawnFrame(drawnInFights.textureBinds)},
        {"switches_per_frame", perDrawnFrame(drawnInFights.switches)},
        {"programs_built_in_fights", drawnInFights.programsBuilt},
        {"texture_uploads_in_fights", drawnInFights.textureUploads},
        {"mesh_uploads_in_fights", drawnInFights.meshUploads},
        {"worst_drawn_frames", worst},
        {"frames_drawn", framesDrawn},
        {"frames_over_draw_budget", framesOverDrawBudget},
        {"draw_calls_max", drawCalls.amount},
        {"draw_calls_max_at", drawCalls.where},
        {"triangles_max", triangles.amount},
        {"triangles_max_at", triangles.where},
        {"peak_rss_mb", Rounded(PeakMemoryMb())}};
    // The key is left out when nothing was recorded, while an empty list means that recording
    // found no such mix.
    if (mixesFirstDrawnInFights) {
        Json::Array mixes;
        for (const DrawState& state : *mixesFirstDrawnInFights) mixes.push_back(DrawStates::Describe(state));
        members.push_back({"mixes_first_drawn_in_fights", std::move(mixes)});
    }
    return members;
}

} // namespace playtest
