/*
 * Declares the analytics service as the game sees it, with the event and parameter names that
 * callers share. Callers reach it through Instance and await the dependency check for its status;
 * the other calls return nothing.
 */
#pragma once

#include "engine/core/date_time.h"
#include "platform/analytics/event_parameters.h"

namespace platform {

/// The Firebase analytics service. A report may throw.
class IFirebase {
public:
    enum class EDependencyStatus { Available, Unavailable };
    ENGINE_NESTED_ENUM(EDependencyStatus, Available, Unavailable)

    static constexpr const char* EVENT_PURCHASE = "purchase";
    // These strings are the keys under which reports are stored, so changing one splits its data
    // from earlier reports.
    static constexpr const char* PARAMETER_VALUE = "value";
    static constexpr const char* PARAMETER_CURRENCY = "currency";
    static constexpr const char* PARAMETER_LOCATION = "location";
    static constexpr const char* PARAMETER_AD_PLATFORM = "ad_platform";
    static constexpr const char* PARAMETER_AD_SOURCE = "ad_source";
    static constexpr const char* PARAMETER_AD_FORMAT = "ad_format";
    static constexpr const char* PARAMETER_ITEM_ID = "item_id";
    static constexpr const char* PARAMETER_ITEM_NAME = "item_name";
    static constexpr const char* PARAMETER_ITEM_CATEGORY = "item_category";

    static IFirebase& Instance();

    virtual Task<EDependencyStatus> CheckAndFixDependencies() = 0;
    virtual void SetAnalyticsCollectionEnabled(bool isEnabled) = 0;
    virtual void SetSessionTimeout(TimeSpan timeout) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    /// The service has no boolean parameters.
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;

protected:
    // Protected and not virtual: nobody can delete the service through this interface, which
    // therefore never owns it.
    ~IFirebase() = default;
};

} // namespace platform
