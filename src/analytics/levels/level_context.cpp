#include "analytics/levels/level_context.h"

#include "analytics/levels/level_event_data.h"
#include "services/analytics/analytics_events_data_saver.h"

namespace analytics {

using services::AnalyticsEventsDataSaver::TryLoadEventData;

void TrackWithLevelContext(const std::string& eventName, EAnalytic services,
                           const services::IAnalyticsEventData& record) {
    const auto level = TryLoadEventData<LevelCommonAnalyticsEventData>();
    const auto weapon = TryLoadEventData<LevelWeaponAnalyticsEventData>();
    Analytic::TrackEvent(eventName, services, {&record, level ? &*level : nullptr, weapon ? &*weapon : nullptr});
}

void TrackWithLevel(const std::string& eventName, EAnalytic services, const services::IAnalyticsEventData& record) {
    const auto level = TryLoadEventData<LevelCommonAnalyticsEventData>();
    Analytic::TrackEvent(eventName, services, {&record, level ? &*level : nullptr});
}

} // namespace analytics
