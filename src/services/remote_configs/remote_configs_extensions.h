#pragma once

#include "engine/core/format.h"
#include "services/remote_configs/remote_config_storage_manager.h"

/// Reads a consumer's current values. The default only counts for a key that its authored defaults do not declare.
namespace services::RemoteConfigsExtensions {

using Manager = const RemoteConfigStorageManager&;

bool GetBool(Manager manager, std::string_view key, bool defaultValue);
int GetInt(Manager manager, std::string_view key, int defaultValue);
float GetFloat(Manager manager, std::string_view key, float defaultValue);
std::string GetString(Manager manager, std::string_view key, std::string_view defaultValue = {});

/// From a text key that holds a name in any letter case or a number, or else from an int key.
template <class Enum>
Enum GetEnum(Manager manager, std::string_view key, Enum defaultValue) {
    const std::string text = GetString(manager, key);
    for (const auto& each : ENUMERATORS<Enum>) {
        if (EqualsIgnoreCase(each.name, Trim(text))) return each.value;
    }
    return static_cast<Enum>(ParseInt(text).value_or(GetInt(manager, key, static_cast<int>(defaultValue))));
}

} // namespace services::RemoteConfigsExtensions
