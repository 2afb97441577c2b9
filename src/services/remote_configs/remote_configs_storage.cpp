/*
 * Reads and overwrites one consumer's values, which lie in four vectors, one per type. A read
 * scans the vector of the asked type and falls back to the caller's default. A write walks the
 * declared elements and looks up a new value for each by its key, so keys that are not declared
 * here are ignored.
 */
#include "services/remote_configs/remote_configs_storage.h"

#include "engine/core/format.h"

namespace services {

namespace {

// Returns the first match, or null when there is none. The pointer leads into the vector, so it
// must not be kept across a change to it.
template <class T>
const T* Find(const std::vector<KeyValueElement<T>>& elements, std::string_view key) {
    const auto found = std::ranges::find(elements, key, &KeyValueElement<T>::Key);
    return found == elements.end() ? nullptr : &found->Value();
}

template <class T>
T Get(const std::vector<KeyValueElement<T>>& elements, std::string_view key, T defaultValue) {
    const T* value = Find(elements, key);
    return value ? *value : defaultValue;
}

// A failed parse hands the old value back through value_or: with a value of 5 and the text "abc",
// value stays 5 and the result is false.
template <class T>
bool TryTake(std::optional<T> parsed, const std::string& text, T& value) {
    if (!parsed) Log::Warning("Parsing {} to {} failed", text, TypeName<T>());
    value = parsed.value_or(value);
    return parsed.has_value();
}

bool TryParse(const std::string& text, bool& value) { return TryTake(ParseBool(text), text, value); }
bool TryParse(const std::string& text, int& value) { return TryTake(ParseInt(text), text, value); }
// Thousands separators are refused: a remote "1,5" meant as one and a half must not become fifteen. So are "NaN" and
// the infinities, which no tuning value can mean and which would stop every comparison made with them.
bool TryParse(const std::string& text, float& value) { return TryTake(ParseFloat(text), text, value); }
// The text is wrapped in a filled optional, so this overload cannot fail, and an empty text
// replaces the value too.
bool TryParse(const std::string& text, std::string& value) { return TryTake(std::optional(text), text, value); }

} // namespace

template <class T>
bool KeyValueElement<T>::TrySetValue(const std::string& text) {
    return TryParse(text, _value);
}

bool RemoteConfigsStorage::GetBool(std::string_view key, bool defaultValue) const {
    return Get(_boolElements, key, defaultValue);
}

int RemoteConfigsStorage::GetInt(std::string_view key, int defaultValue) const {
    return Get(_intElements, key, defaultValue);
}

float RemoteConfigsStorage::GetFloat(std::string_view key, float defaultValue) const {
    return Get(_floatElements, key, defaultValue);
}

std::string RemoteConfigsStorage::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(_stringElements, key, std::string(defaultValue));
}

// Tells an undeclared key from one with an empty value, which GetString with an empty default
// cannot.
std::optional<std::string> RemoteConfigsStorage::FindString(std::string_view key) const {
    const std::string* value = Find(_stringElements, key);
    return value ? std::optional(*value) : std::nullopt;
}

void RemoteConfigsStorage::SetValues(const RemoteTexts& values) {
    ForEachField<RemoteConfigsStorage>([&](const char*, auto elements) {
        for (auto& element : this->*elements) {
            const auto found = values.find(element.Key());
            // An absent key keeps its value silently. A text that fails to parse is logged twice:
            // by TryTake with the type, and below with the key.
            if (found == values.end() || element.TrySetValue(found->second)) continue;
            Log::Warning("Failed to set {}. Incorrect value {}", element.Key(), found->second);
        }
    });
}

void RemoteConfigsStorage::SetValues(const RemoteConfigsStorage& values) {
    ForEachField<RemoteConfigsStorage>([&](const char*, auto elements) {
        // The element's own value serves as the default, so a key that the source lacks, or holds
        // under another type, stays unchanged.
        for (auto& element : this->*elements) element.SetValue(Get(values.*elements, element.Key(), element.Value()));
    });
}

void RemoteConfigsStorage::GetValues(platform::EventParameters& values) const {
    ForEachField<RemoteConfigsStorage>([&](const char*, auto elements) {
        for (const auto& element : this->*elements) {
            // The map may already hold keys from other types or earlier calls, so an int "speed"
            // here clashes with a float "speed" of another consumer.
            Require(!values.Find(element.Key()), fmt::format("the remote key \"{}\" is declared twice", element.Key()));
            values.Set(element.Key(), element.Value());
        }
    });
}

} // namespace services
