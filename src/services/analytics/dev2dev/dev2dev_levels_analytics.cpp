/*
 * Reports the start and the finish of a level to DevToDev in two forms. The progression wrapper
 * gets the service's own start or finish call, and TrackLevelProgression then sends a
 * "level_progression" event through the shared Analytic to DevToDev alone. Spends and rewards pass
 * through WholeAmounts on their way into the finish call.
 */
#include "services/analytics/dev2dev/dev2dev_levels_analytics.h"

#include "engine/core/format.h"
#include "services/analytics/analytic.h"
#include "services/analytics/dev2dev/dev2dev_progressions_analytics_wrapper.h"

namespace services {

void Dev2DevLevelProgressionAnalyticsEventData::GetData(EventParameters& data) const {
    data.Set("action", action);
    data.Set("progression", progression);
}

namespace Dev2DevLevelsAnalytics {
namespace {

std::optional<platform::Balance> WholeAmounts(const std::vector<analytics::LevelAmount>& amounts) {
    // No list entries means no balance at all, whereas a list holding only zero or negative
    // amounts gives a balance that is present but empty.
    if (amounts.empty()) return std::nullopt;
    platform::Balance whole;
    for (const analytics::LevelAmount& each : amounts) {
        // The test is on the amount before truncation: 2.7 is stored as 2, and 0.4 passes and is
        // stored as 0. An id that occurs twice keeps its last positive amount, not the sum.
        if (each.Amount() > 0) whole[each.Id()] = Math::TruncateToInt(each.Amount());
    }
    return whole;
}

} // namespace

void TrackStartProgressionEvent(const analytics::LevelCommonAnalyticsEventData& levelCommonData,
                                const analytics::LevelAnalyticsEventData& levelEventData) {
    // The level number as text names the progression event; the finish call must build the same
    // name for the two to belong together.
    Dev2DevProgressionsAnalyticsWrapper::TrackStartProgressionEvent(
        std::to_string(levelCommonData.LevelNumber()), levelCommonData.GameType(), levelEventData.LevelDiff());
    TrackLevelProgression(levelCommonData, "start", 0);
}

void TrackFinishProgressionEvent(const analytics::LevelCommonAnalyticsEventData& levelCommonData,
                                 const analytics::LevelResultAnalyticsEventData& resultEventData,
                                 const analytics::LevelRewardsAnalyticsEventData& rewardsEventData) {
    // Only "win", in whatever letter case, counts as a success; any other result is reported as
    // not completed. The event below still carries the result text as it came.
    Dev2DevProgressionsAnalyticsWrapper::TrackFinishProgressionEvent(
        std::to_string(levelCommonData.LevelNumber()), EqualsIgnoreCase(resultEventData.Result(), "win"),
        resultEventData.Duration(), GetSpend(resultEventData), GetEarned(rewardsEventData));
    TrackLevelProgression(levelCommonData, resultEventData.Result(), resultEventData.Progress());
}

void TrackLevelProgression(const analytics::LevelCommonAnalyticsEventData& levelCommonData, const std::string& action,
                           int progression) {
    // The list below takes the address of this local, so the record is valid only until the
    // function returns.
    const Dev2DevLevelProgressionAnalyticsEventData progressionData(action, progression);
    Analytic::TrackEvent("level_progression", EAnalytic::DEV2DEV, {&levelCommonData, &progressionData});
}

std::optional<platform::Balance> GetSpend(const analytics::LevelResultAnalyticsEventData& resultEventData) {
    return WholeAmounts(resultEventData.Spends());
}

std::optional<platform::Balance> GetEarned(const analytics::LevelRewardsAnalyticsEventData& rewardsEventData) {
    return WholeAmounts(rewardsEventData.Rewards());
}

} // namespace Dev2DevLevelsAnalytics

} // namespace services
