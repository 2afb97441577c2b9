/*
 * Builds the start and finish events from the saved event data and sends them to the main services
 * and, in a separate call, to dev2dev. Both events follow the same path: load the parts, give up
 * if one is missing, track, then flush. The data must have been saved beforehand, because apart
 * from the rewards nothing about the run is passed in.
 */
#include "game/record/gameplay_analytics.h"

#include "services/analytics/analytic.h"
#include "services/analytics/analytics_events_data_saver.h"
#include "services/analytics/dev2dev/dev2dev_levels_analytics.h"
#include "services/analytics/dev2dev/dev2dev_progressions_analytics_wrapper.h"

namespace game::GameplayAnalytics {
namespace {

using services::Analytic;
using services::EAnalytic;
using services::AnalyticsEventsDataSaver::TryLoadEventData;

// The services whose buffers are flushed after each start and finish.
constexpr EAnalytic BUFFERING_SERVICES = EAnalytic::APPMETRICA | EAnalytic::DEV2DEV;

} // namespace

void TrackCurrentLevel(int levelNumber, const std::map<std::string, int64_t>& balance) {
    services::Dev2DevProgressionsAnalyticsWrapper::SetCurrentLevel(levelNumber, balance);
}

void TrackLevelStartEvent() {
    const auto common = TryLoadEventData<analytics::LevelCommonAnalyticsEventData>();
    const auto level = TryLoadEventData<analytics::LevelAnalyticsEventData>();
    const auto weapon = TryLoadEventData<analytics::LevelWeaponAnalyticsEventData>();
    // It is all or nothing: one missing part means an error in the log and no event for any
    // service.
    if (!common || !level || !weapon)
        return Log::Error("GameplayAnalytics->TrackLevelStartEvent: Not enough event data");

    Analytic::TrackEvent("level_start", Analytic::MAIN_SERVICES, {&*common, &*level, &*weapon});
    services::Dev2DevLevelsAnalytics::TrackStartProgressionEvent(*common, *level);
    // Flushing comes last, so that it follows both tracking calls.
    Analytic::FlushBuffer(BUFFERING_SERVICES);
}

void TrackLevelFinishEvent(std::vector<analytics::LevelAmount> rewards) {
    const auto common = TryLoadEventData<analytics::LevelCommonAnalyticsEventData>();
    const auto level = TryLoadEventData<analytics::LevelAnalyticsEventData>();
    const auto result = TryLoadEventData<analytics::LevelResultAnalyticsEventData>();
    // The weapon data is the one saved at the start; the finish does not write it again.
    const auto weapon = TryLoadEventData<analytics::LevelWeaponAnalyticsEventData>();
    if (!common || !level || !result || !weapon)
        return Log::Error("GameplayAnalytics->TrackLevelFinishEvent: Not enough event data");

    // The rewards are made into event data here, as they come from the caller and not from the
    // saver. The object is a local because the tracking call below takes its address.
    const analytics::LevelRewardsAnalyticsEventData earned(std::move(rewards));
    Analytic::TrackEvent("level_finish", Analytic::MAIN_SERVICES, {&*common, &*level, &*result, &earned, &*weapon});
    services::Dev2DevLevelsAnalytics::TrackFinishProgressionEvent(*common, *result, earned);
    Analytic::FlushBuffer(BUFFERING_SERVICES);
}

} // namespace game::GameplayAnalytics
