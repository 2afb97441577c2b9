/*
 * Reads single typed values by key from a consumer's current storage, passing the caller's default
 * along. The state is looked up on each call, so the same key can give another result once remote
 * values replace cached ones.
 */
#include "services/remote_configs/remote_configs_extensions.h"

namespace services::RemoteConfigsExtensions {

bool GetBool(Manager manager, std::string_view key, bool defaultValue) {
    return manager.GetCurrentConfigs().GetBool(key, defaultValue);
}

int GetInt(Manager manager, std::string_view key, int defaultValue) {
    return manager.GetCurrentConfigs().GetInt(key, defaultValue);
}

float GetFloat(Manager manager, std::string_view key, float defaultValue) {
    return manager.GetCurrentConfigs().GetFloat(key, defaultValue);
}

std::string GetString(Manager manager, std::string_view key, std::string_view defaultValue) {
    return manager.GetCurrentConfigs().GetString(key, defaultValue);
}

} // namespace services::RemoteConfigsExtensions
