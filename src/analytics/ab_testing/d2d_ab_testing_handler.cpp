/*
 * Sets one DevToDev user property to the current test and group, or removes it when either is
 * empty.
 */
#include "analytics/ab_testing/d2d_ab_testing_handler.h"

#include "platform/analytics/dev_to_dev.h"

namespace analytics {

namespace {

void Apply(const std::string& test, const std::string& group) {
    constexpr const char* PROPERTY = "ab_group_name";
    if (test.empty() || group.empty()) {
        platform::IDevToDev::Instance().UnsetUserProperty(PROPERTY);
    } else {
        platform::IDevToDev::Instance().SetUserProperty(PROPERTY, test + ":" + group);
    }
}

} // namespace

void D2DABTestingHandler::Initialize() {
    _abTestingController.DataUpdated.Add(this, &Apply);
    // Catches up with the pair already stored, as an update raised before the subscription would
    // be missed.
    Apply(_abTestingController.AbTest(), _abTestingController.AbTestGroup());
}

} // namespace analytics
