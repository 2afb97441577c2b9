#include "services/analytics/analytics_events_data_saver.h"

#include "engine/system/preferences.h"

namespace services::AnalyticsEventsDataSaver {

namespace {

std::string KeyOf(std::string_view prefsSubkey) { return fmt::format("analytics_event_data.{}", prefsSubkey); }

void LogFailure(std::string_view member, const std::exception& exception) {
    Log::Exception(exception);
    Log::Error("AnalyticsEventsDataSaver->{}->'{}'", member, exception.what());
}

} // namespace

bool TrySaveJson(std::string_view prefsSubkey, const Json& record, bool save) {
    try {
        Preferences::SetString(KeyOf(prefsSubkey), record.Dump());
    } catch (const std::exception& exception) {
        LogFailure("TrySaveEventData", exception);
        return false;
    }
    if (save) SaveData();
    return true;
}

bool TryLoadJson(std::string_view prefsSubkey, const std::function<void(const Json&, FieldReader&)>& read) {
    const std::string key = KeyOf(prefsSubkey);
    if (!Preferences::HasKey(key)) return false;
    try {
        FieldReader reader = FieldReader::Tolerant();
        read(Json::Parse(Preferences::GetString(key)), reader);
        return true;
    } catch (const std::exception& exception) {
        LogFailure("TryLoadEventData", exception);
        return false;
    }
}

void SaveData() { Preferences::Save(); }

} // namespace services::AnalyticsEventsDataSaver
