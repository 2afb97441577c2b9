#pragma once

#include "services/analytics/analytics_event_data.h"

/// Keeps event data in the preferences, so that later events can attach it, also after a restart.
namespace services::AnalyticsEventsDataSaver {

bool TrySaveJson(std::string_view prefsSubkey, const Json& record, bool save);
/// False when nothing is stored, or when `read` throws, which is logged.
bool TryLoadJson(std::string_view prefsSubkey, const std::function<void(const Json&, FieldReader&)>& read);
void SaveData();

template <std::derived_from<ISerializedAnalyticsEventData> T>
bool TrySaveEventData(std::string_view prefsSubkey, const T& eventData, bool save) {
    return TrySaveJson(prefsSubkey, ToJson(eventData), save);
}

template <std::derived_from<ISerializedAnalyticsEventData> T>
std::optional<T> TryLoadEventData(std::string_view prefsSubkey = T::PREFS_KEY) {
    T eventData;
    const auto read = [&](const Json& json, FieldReader& reader) { ReadValue(json, eventData, reader); };
    if (!TryLoadJson(prefsSubkey, read)) return std::nullopt;
    return eventData;
}

} // namespace services::AnalyticsEventsDataSaver
