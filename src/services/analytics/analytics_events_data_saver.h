#pragma once

#include "services/analytics/analytics_event_data.h"

/// Keeps event data in the preferences, so that later events can attach it, also after a restart.
namespace services::AnalyticsEventsDataSaver {

/// The preferences key of a subkey.
std::string KeyOf(std::string_view prefsSubkey);
/// What is stored under the key, read as text; null when nothing is.
const std::string* StoredText(const std::string& key);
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

/// The record stored under one subkey, parsed again only once its stored text has changed, so that the events that
/// attach it to themselves read it without allocating.
template <std::derived_from<ISerializedAnalyticsEventData> T>
class SavedEventData {
public:
    explicit SavedEventData(std::string_view prefsSubkey = T::PREFS_KEY)
        : _subkey(prefsSubkey), _key(KeyOf(prefsSubkey)) {}

    /// Null when TryLoadEventData would give nothing.
    const T* Get() {
        const std::string* text = StoredText(_key);
        if (text && _record && *text == _text) return &*_record;
        _record = TryLoadEventData<T>(_subkey);
        if (_record) _text = *text;
        return _record ? &*_record : nullptr;
    }

private:
    std::string_view _subkey;
    std::string _key;
    std::string _text;
    std::optional<T> _record;
};

} // namespace services::AnalyticsEventsDataSaver
