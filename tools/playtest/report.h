#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/render/draw_state.h"
#include "engine/render/draw_statistics.h"

namespace playtest {

/// One run of one level.
struct LevelResult {
    int number = 0;
    std::string type;
    std::string result;
    std::string weapon;
    float seconds = 0;
    int kills = 0;
    /// Of the full health, from 0 to 1.
    float lowestHealth = 1;
    /// The heap in use when it ended, in megabytes.
    float heapMb = 0;
};

/// What the player met of one kind of zombie, named after its template, summed over the zombies of that kind that died.
struct ZombieKindResult {
    int killed = 0;
    /// From its coming to its death.
    double secondsAlive = 0;
    /// Walked over the ground.
    double metres = 0;
    int hits = 0;
    double damage = 0;

    /// For one zombie.
    double Each(double sum) const { return sum / std::max(killed, 1); }
    /// Over their lives, standing included.
    double MetresASecond() const { return metres / std::max(secondsAlive, 1e-3); }
};

/// The heap in use, in megabytes: what the process has asked of malloc and not yet freed.
double HeapInUseMb();

/// Frame times to the microsecond, in the same memory however long the run.
class FrameTimes {
public:
    void Add(double ms);
    void Clear() { *this = {}; }
    int64_t Count() const { return _count; }
    engine::Json Summarize() const;

private:
    static constexpr int MOST_MICROSECONDS = 50'000;

    /// The last counts every longer frame.
    std::vector<uint32_t> _counts = std::vector<uint32_t>(MOST_MICROSECONDS + 1);
    int64_t _count = 0;
    double _sumMs = 0;
    double _maxMs = 0;
};

/// One drawn frame of a fight and what happened in it, so that work of the game's can be told from the machine's other
/// load: a frame that waited on others shows a wall time well above the time that all its threads ran.
struct DrawnFrame {
    /// The wall clock's, from the start of the frame to the end of its drawing.
    double ms = 0;
    /// The main thread's time in the game's update.
    double updateMs = 0;
    /// The wall clock's, of the drawing alone.
    double drawMs = 0;
    /// Of all the process's threads over the frame.
    double processCpuMs = 0;
    std::string where;
    /// Objects copied, taken from a pool or asked to be loaded, and shots, hits and deaths.
    int64_t spawns = 0;
    int64_t events = 0;
    int64_t allocations = 0;
    engine::DrawStatistics drawn;
};

/// What a playtest measured. Frame figures are the main thread's CPU time in fights, without drawing.
struct Report {
    engine::Json ToJson() const;

    std::vector<LevelResult> levels;
    std::map<std::string, ZombieKindResult> zombieKinds;
    int exceptions = 0;
    int errors = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    double bootMs = 0;
    /// With --draw: the wall clock's from the launch to the menu, drawing included, and whether the graphics driver's
    /// shader cache started empty.
    double bootWallMs = 0;
    bool hasEmptyShaderCache = false;
    double levelLoadMsMax = 0;
    /// After the launch: the longest update outside fights, such as one that readies what a level draws.
    double frameOutsideFightsMsMax = 0;
    FrameTimes frameMs;
    double physicsMs = 0;
    int64_t allocations = 0;
    int framesWithoutAllocation = 0;
    /// Frames of a fight in which nothing was made, fired, hit or killed, and what they allocated.
    int quietFrames = 0;
    int quietFramesWithAllocation = 0;
    int64_t allocationsInQuietFrames = 0;

    /// The most of any frame drawn, and the level and checkpoint where it was.
    struct Peak {
        int amount = 0;
        std::string where;

        void Note(int drawn, const std::string& at) {
            if (drawn > amount) *this = {drawn, at};
        }
    };
    /// With --draw: the whole frames of fights, drawing included, and what drawing allocated in them.
    FrameTimes drawnFrameMs;
    int drawnFramesOver100Ms = 0;
    /// After the launch, the wall clock's: the slowest drawn frame outside fights, such as a loading screen's.
    double drawnFrameOutsideFightsMsMax = 0;
    /// The same for the frames of the launch, up to the menu.
    double drawnFrameAtLaunchMsMax = 0;
    /// With --record-draw-states: the mixes that a fight drew and no warm-up had readied, as the list writes them.
    std::optional<std::set<engine::DrawState>> mixesFirstDrawnInFights;
    int64_t drawingAllocations = 0;
    int framesDrawn = 0;
    int framesOverDrawBudget = 0;
    Peak drawCalls;
    Peak triangles;
    /// Summed over the drawn frames of fights.
    engine::DrawStatistics drawnInFights;
    int programBindsMax = 0;
    /// The slowest drawn frames of fights, the slowest first.
    std::vector<DrawnFrame> worstDrawnFrames;

    bool IsAmongWorstDrawn(double ms) const;
    void NoteDrawnFrame(const DrawnFrame& frame);
};

} // namespace playtest
