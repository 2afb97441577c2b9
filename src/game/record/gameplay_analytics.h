#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "analytics/levels/level_event_data.h"

/// Sends a run's start and finish, put together from the saved event data.
namespace game::GameplayAnalytics {

void TrackCurrentLevel(int levelNumber, const std::map<std::string, int64_t>& balance);
void TrackLevelStartEvent();
void TrackLevelFinishEvent(std::vector<analytics::LevelAmount> rewards);

} // namespace game::GameplayAnalytics
