#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"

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
};

/// What a playtest measured. Frame figures are the main thread's CPU time in fights, without drawing.
struct Report {
    engine::Json ToJson() const;

    std::vector<LevelResult> levels;
    int exceptions = 0;
    int errors = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;
    double bootMs = 0;
    double levelLoadMsMax = 0;
    std::vector<float> frameMs;
    double physicsMs = 0;
    int64_t allocations = 0;
    int framesWithoutAllocation = 0;
    int drawCallsMax = 0;
    int trianglesMax = 0;
};

} // namespace playtest
