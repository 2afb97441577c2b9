#pragma once

#include "services/analytics/analytic.h"

namespace analytics {

using services::Analytic;
using services::EAnalytic;

// Both send the record followed by what was saved when the current level started, as far as there is any.

/// The level and the gun.
void TrackWithLevelContext(const std::string& eventName, EAnalytic services,
                           const services::IAnalyticsEventData& record);
/// The level alone.
void TrackWithLevel(const std::string& eventName, EAnalytic services, const services::IAnalyticsEventData& record);

} // namespace analytics
