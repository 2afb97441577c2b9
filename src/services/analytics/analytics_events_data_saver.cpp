/*
 * Stores analytics records as JSON text in the preferences and reads them back. The typed
 * templates in the header convert the records and call TrySaveJson and TryLoadJson, which turn
 * standard exceptions into log entries and a false result. Both build the key through KeyOf, so a
 * record is found again under the subkey it was saved with.
 */
#include "services/analytics/analytics_events_data_saver.h"

#include "engine/system/preferences.h"
#include "engine/system/preferences_store.h"

namespace services::AnalyticsEventsDataSaver {

namespace {

void LogFailure(std::string_view member, const std::exception& exception) {
    Log::Exception(exception);
    Log::Error("AnalyticsEventsDataSaver->{}->'{}'", member, exception.what());
}

} // namespace

std::string KeyOf(std::string_view prefsSubkey) { return fmt::format("analytics_event_data.{}", prefsSubkey); }

// Points into the stored value instead of copying it, so the result has to be used before that
// entry is written again or removed.
const std::string* StoredText(const std::string& key) {
    // A value of another kind reads as the empty text, as Preferences::GetString gives it.
    static const std::string EMPTY;
    const PreferenceValue* value = PreferencesStore::Current().Find(key);
    if (!value) return nullptr;
    const auto* text = std::get_if<std::string>(value);
    return text ? text : &EMPTY;
}

bool TrySaveJson(std::string_view prefsSubkey, const Json& record, bool save) {
    try {
        Preferences::SetString(KeyOf(prefsSubkey), record.Dump());
    } catch (const std::exception& exception) {
        LogFailure("TrySaveEventData", exception);
        return false;
    }
    // Passing save as false sets the text but leaves Preferences::Save to a later SaveData call,
    // so several records can share one save.
    if (save) SaveData();
    return true;
}

bool TryLoadJson(std::string_view prefsSubkey, const std::function<void(const Json&, FieldReader&)>& read) {
    const std::string key = KeyOf(prefsSubkey);
    if (!Preferences::HasKey(key)) return false;
    // Parsing and reading both sit inside the try, so an exception from either gives the same
    // result as a missing record, apart from the log.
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
