/*
 * Forwards level starts, finishes and level-ups to the DevToDev service through Dev2DevLogs::Call.
 * SetCurrentLevel takes two steps: it asks the service for the level it knows, and the answer
 * decides whether a level-up is sent.
 */
#include "services/analytics/dev2dev/dev2dev_progressions_analytics_wrapper.h"

#include "services/analytics/dev2dev/dev2dev_logs.h"

namespace services::Dev2DevProgressionsAnalyticsWrapper {

using platform::Balance;
using platform::IDevToDev;

namespace {

constexpr std::string_view OWNER = "Dev2DevProgressionsAnalyticsWrapper";

} // namespace

void TrackStartProgressionEvent(const std::string& eventName, const std::string& source, int difficulty) {
    Dev2DevLogs::Call(OWNER, "TrackStartProgressionEvent",
                      [&](IDevToDev& service) { service.StartProgressionEvent(eventName, source, difficulty); });
}

void TrackFinishProgressionEvent(const std::string& eventName, bool successfulCompletion, int duration,
                                 const std::optional<Balance>& spent, const std::optional<Balance>& earned) {
    Dev2DevLogs::Call(OWNER, "TrackFinishProgressionEvent", [&](IDevToDev& service) {
        service.FinishProgressionEvent(eventName, successfulCompletion, duration, spent, earned);
    });
}

void SetCurrentLevel(int levelNumber, const std::optional<Balance>& balance) {
    // The level and balance are captured by value, so the callback does not depend on this call's
    // arguments still existing when the answer comes.
    const auto onAnswered = Callback<int>::Unowned([levelNumber, balance](int knownLevel) {
        // With levelNumber 5, a known level of 5 or 6 sends nothing, while 2 sends a single
        // LevelUp with 5, not one for each level between.
        if (knownLevel >= levelNumber) return;
        // The callback has its own Call, so an error in LevelUp is logged under its own label even
        // if the outer Call has already ended.
        Dev2DevLogs::Call(OWNER, "LevelUp", [&](IDevToDev& service) { service.LevelUp(levelNumber, balance); });
    });
    Dev2DevLogs::Call(OWNER, "SetCurrentLevel", [&](IDevToDev& service) { service.GetCurrentLevel(onAnswered); });
}

} // namespace services::Dev2DevProgressionsAnalyticsWrapper
