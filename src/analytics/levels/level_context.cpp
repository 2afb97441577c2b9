#include "analytics/levels/level_context.h"

#include "analytics/levels/level_event_data.h"
#include "services/analytics/analytics_events_data_saver.h"

namespace analytics {

namespace {

using services::AnalyticsEventsDataSaver::SavedEventData;

/// Most events attach the level, so its records are parsed once for each time that they are saved.
struct LevelContext {
    SavedEventData<LevelCommonAnalyticsEventData> level;
    SavedEventData<LevelWeaponAnalyticsEventData> weapon;
};

} // namespace

void TrackWithLevelContext(const std::string& eventName, EAnalytic services,
                           const services::IAnalyticsEventData& record) {
    LevelContext& context = Global<LevelContext>();
    Analytic::TrackEvent(eventName, services, {&record, context.level.Get(), context.weapon.Get()});
}

void TrackWithLevel(const std::string& eventName, EAnalytic services, const services::IAnalyticsEventData& record) {
    Analytic::TrackEvent(eventName, services, {&record, Global<LevelContext>().level.Get()});
}

} // namespace analytics
