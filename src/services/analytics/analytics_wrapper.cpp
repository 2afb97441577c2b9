/*
 * Holds the start check and the warning shared by the service wrappers. The initializer is asked
 * afresh on each check, so a wrapper created before its service starts sees the start without
 * being told.
 */
#include "services/analytics/analytics_wrapper.h"

#include "services/sdk/base_sdk_initializer.h"

namespace services {

bool BaseAnalyticsWrapper::IsStarted() const { return _initializer.IsInitializedSuccess(); }

bool BaseAnalyticsWrapper::CheckStarted(std::string_view warning) const {
    if (!IsStarted()) Log::Write(ELogLevel::Warning, warning);
    return IsStarted();
}

void BaseAnalyticsWrapper::WarnNotImplemented(std::string_view operation) const {
    Log::Warning("{}->{}: Not implemented", _typeName, operation);
}

} // namespace services
