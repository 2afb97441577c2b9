/*
 * Looks up each rating rule by its key on every call and keeps no copy, passing 0 as the fallback,
 * a distance that demands no wait.
 */
#include "services/rate_us/rate_us_config.h"

#include "services/remote_configs/remote_configs_extensions.h"

namespace services {

ENGINE_REGISTER(RateUsConfig)

using RemoteConfigsExtensions::GetInt;

int RateUsRemoteConfig::RateUsMinLevel() const { return GetInt(*_manager, "rateus_min_level", 0); }

int RateUsRemoteConfig::RateUsLevelsDistance() const { return GetInt(*_manager, "rateus_levels_distance", 0); }

int RateUsRemoteConfig::RateUsHoursDistance() const { return GetInt(*_manager, "rateus_hours_distance", 0); }

} // namespace services
