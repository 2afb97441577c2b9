/*
 * Keeps the stored test and group in step with those the info provider names, checking at start
 * and whenever the remote configs' ready state changes. A difference goes through a single move
 * that reports the exit, stores the new pair, notifies listeners and reports the entry. The pair
 * is kept in the preferences, so it can be compared with that of an earlier run.
 */
#include "analytics/ab_testing/ab_testing_controller.h"

#include "analytics/ab_testing/ab_testing_analytics.h"
#include "engine/system/preferences.h"
#include "services/remote_configs/ab_testing_info_provider.h"
#include "services/remote_configs/remote_configs_provider.h"

namespace analytics {

namespace {

constexpr std::string_view TEST_KEY = "ab_testing_test";
constexpr std::string_view GROUP_KEY = "ab_testing_group";

} // namespace

std::string ABTestingData::AbTest() const { return Preferences::GetString(TEST_KEY); }

std::string ABTestingData::AbTestGroup() const { return Preferences::GetString(GROUP_KEY); }

void ABTestingData::SetCurrentTestInfo(std::string_view test, std::string_view group, bool save) {
    Preferences::SetString(TEST_KEY, test);
    Preferences::SetString(GROUP_KEY, group);
    if (save) Save();
}

void ABTestingData::Save() { Preferences::Save(); }

void ABTestingController::Initialize() {
    _remoteConfigsProvider.ReadyStateChanged.Add(this, &ABTestingController::UpdateTestGroup);
    UpdateTestGroup();
}

void ABTestingController::Dispose() { _remoteConfigsProvider.ReadyStateChanged.RemoveAll(this); }

void ABTestingController::UpdateTestGroup() {
    const std::optional<std::string> test = _abTestingInfoProvider.AbTestingId();
    const std::optional<std::string> group = _abTestingInfoProvider.AbTestingVariantId();
    // An empty optional equals no string, not even an empty one, so both hold a value here; with
    // no test named, the other branch runs.
    if (test == AbTest() && group == AbTestGroup()) {
        DataUpdated(*test, *group);
    } else {
        MoveTo(test.value_or(""), group.value_or(""));
    }
}

void ABTestingController::MoveTo(const std::string& test, const std::string& group) {
    // Must come before the new pair is stored: the getters read the preferences and would
    // otherwise name the new pair as the one left.
    if (!AbTest().empty() && !AbTestGroup().empty()) {
        Log::Info("ABTestingController->LeaveFromABTest-> test=[{}] group=[{}]", AbTest(), AbTestGroup());
        ABTestingAnalytics::TrackABTestingExit(AbTest(), AbTestGroup());
    }
    _data.SetCurrentTestInfo(test, group, true);
    // Follows the storing, so a listener that asks the controller gets the same pair as in its
    // arguments.
    DataUpdated(test, group);
    if (!test.empty() && !group.empty()) {
        Log::Info("ABTestingController->EnterToABTest-> test=[{}] group=[{}]", test, group);
        ABTestingAnalytics::TrackABTestingEnter(test, group);
    }
}

} // namespace analytics
