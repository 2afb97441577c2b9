#pragma once

#include "engine/core/date_time.h"
#include "platform/analytics/event_parameters.h"

namespace platform {

enum class ELastFetchStatus { Success, Failure, Pending };
enum class EFetchFailureReason { Invalid, Throttled, Error };

/// How the latest fetch went.
struct FetchInfo {
    ELastFetchStatus lastFetchStatus = ELastFetchStatus::Pending;
    EFetchFailureReason lastFetchFailureReason = EFetchFailureReason::Invalid;
    DateTime throttledEndTime;
    DateTime fetchTime;
};

/// The service that holds the remote values.
class IRemoteConfigService {
public:
    static IRemoteConfigService& Instance();

    virtual Task<bool> SetDefaults(EventParameters defaults) = 0;
    /// Values younger than the expiry are not fetched again. False when the fetch ended in an error.
    virtual Task<bool> Fetch(TimeSpan cacheExpiry) = 0;
    /// Whether fetched values have become the active ones.
    virtual Task<bool> Activate() = 0;
    virtual const FetchInfo& Info() const = 0;
    /// The active values, laid over the defaults.
    virtual std::map<std::string, std::string> AllValues() const = 0;

protected:
    ~IRemoteConfigService() = default;
};

} // namespace platform
