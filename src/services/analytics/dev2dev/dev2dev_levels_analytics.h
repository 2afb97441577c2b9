#pragma once

#include "analytics/levels/level_event_data.h"

namespace services {

/// How far a level has got.
struct Dev2DevLevelProgressionAnalyticsEventData final : BaseAnalyticsEventData {
    Dev2DevLevelProgressionAnalyticsEventData(std::string action, int progression)
        : action(std::move(action)), progression(progression) {}
    void GetData(EventParameters& data) const override;

    std::string action;
    int progression;
};

/// Turns the level records into DevToDev's progression events.
namespace Dev2DevLevelsAnalytics {

void TrackStartProgressionEvent(const analytics::LevelCommonAnalyticsEventData& levelCommonData,
                                const analytics::LevelAnalyticsEventData& levelEventData);
void TrackFinishProgressionEvent(const analytics::LevelCommonAnalyticsEventData& levelCommonData,
                                 const analytics::LevelResultAnalyticsEventData& resultEventData,
                                 const analytics::LevelRewardsAnalyticsEventData& rewardsEventData);
void TrackLevelProgression(const analytics::LevelCommonAnalyticsEventData& levelCommonData, const std::string& action,
                           int progression);

// The whole parts of the amounts above zero; none for an empty list.
std::optional<platform::Balance> GetSpend(const analytics::LevelResultAnalyticsEventData& resultEventData);
std::optional<platform::Balance> GetEarned(const analytics::LevelRewardsAnalyticsEventData& rewardsEventData);

} // namespace Dev2DevLevelsAnalytics

} // namespace services
