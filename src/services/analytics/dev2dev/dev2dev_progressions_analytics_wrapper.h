#pragma once

#include "platform/analytics/event_parameters.h"

/// DevToDev's level calls, made whether or not the service has started. Its errors are logged and swallowed.
namespace services::Dev2DevProgressionsAnalyticsWrapper {

void TrackStartProgressionEvent(const std::string& eventName, const std::string& source, int difficulty);
void TrackFinishProgressionEvent(const std::string& eventName, bool successfulCompletion, int duration,
                                 const std::optional<platform::Balance>& spent,
                                 const std::optional<platform::Balance>& earned);
/// Reports a level-up when the service knows of a lower level.
void SetCurrentLevel(int levelNumber, const std::optional<platform::Balance>& balance);

} // namespace services::Dev2DevProgressionsAnalyticsWrapper
