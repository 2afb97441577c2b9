/*
 * Gives typed access to the values that PreferencesStore::Current() holds, keeping no state of its
 * own. Reads share one typed lookup and fall back to the caller's default; changes and save
 * requests go on to the store.
 */
#include "engine/system/preferences.h"

#include "engine/system/notice.h"
#include "engine/system/preferences_store.h"

#include <algorithm>
#include <cmath>

namespace engine::Preferences {
namespace {

constexpr int LARGEST_COUNT = 1'000'000;

// Null for a missing key and for a value of another kind alike, since std::get_if gives null for
// both.
template <class T>
const T* Find(std::string_view key) {
    return std::get_if<T>(PreferencesStore::Current().Find(key));
}

} // namespace

int GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

// The default is limited too: 5,000,000 comes back as 1,000,000.
int GetCount(std::string_view key, int defaultValue) { return LimitCount(GetInt(key, defaultValue)); }

float GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

// True whatever kind the value has, so GetInt can still give its default for such a key.
bool HasKey(std::string_view key) { return PreferencesStore::Current().Find(key) != nullptr; }

int LimitCount(int count) { return std::clamp(count, -LARGEST_COUNT, LARGEST_COUNT); }

void SetInt(std::string_view key, int value) { PreferencesStore::Current().Set(key, value); }

void SetFloat(std::string_view key, float value) {
    if (std::isfinite(value))
        PreferencesStore::Current().Set(key, value);
    else
        TellPlayer("the value for '" + std::string(key) + "' is not a finite number and was not saved");
}

void SetString(std::string_view key, std::string_view value) {
    PreferencesStore::Current().Set(key, std::string(value));
}

void DeleteKey(std::string_view key) { PreferencesStore::Current().Delete(key); }

void DeleteAll() { PreferencesStore::Current().DeleteAll(); }

SaveTicket Save() { return SaveTicket{PreferencesStore::Current().RequestSave()}; }

// A later save covers earlier tickets: once revision 7 is saved, ticket 5 is on disk and ticket 8
// is not.
bool IsOnDisk(SaveTicket ticket) {
    return PreferencesStore::Current().SavedRevision() >= static_cast<std::uint64_t>(ticket);
}

} // namespace engine::Preferences
