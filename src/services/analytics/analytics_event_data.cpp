/*
 * Flattens event records into one parameter set, for sending or for printing. Records write their
 * own keys into a shared EventParameters in list order, and ToString renders one record's keys as
 * tab-indented lines.
 */
#include "services/analytics/analytics_event_data.h"

namespace services {

std::string BaseAnalyticsEventData::ToString() const {
    EventParameters data;
    GetData(data);
    std::string text;
    for (const auto& [key, value] : data) text += fmt::format("\t{}: {}\n", key, platform::TextOf(value));
    return text;
}

EventParameters AnalyticsEventsExtensions::GetData(const EventDataList& eventData) {
    EventParameters data;
    for (const IAnalyticsEventData* each : eventData) {
        if (each) each->GetData(data);
    }
    return data;
}

} // namespace services
