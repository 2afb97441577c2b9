#pragma once

#include "services/analytics/revenue_event_data.h"
#include "services/remote_configs/remote_config_storage_manager.h"

namespace services {

/// Reports the sum of many small ad revenues as one purchase. The sum survives restarts.
namespace FacebookAnalyticsCumulativeRevenue {

/// How many revenues make one report.
void SetAdsCumulativeAmount(int amount);
void TrySendCumulativeAdRevenue(const AdRevenueAnalyticsEventData& data);

} // namespace FacebookAnalyticsCumulativeRevenue

/// Takes that number from the remote values. It reads them while the previous state is still the current one, so a
/// new value counts from the next launch.
class FacebookAnalyticsRemoteConfig final : public Object, public IInitializable, public IDisposable {
public:
    explicit FacebookAnalyticsRemoteConfig(Named<RemoteConfigStorageManager, "analytic"> manager) : _manager(manager) {}

    void Initialize() override;
    void Dispose() override { _manager->Updated.RemoveAll(this); }

    int FacebookEventAdsCumulativeAmount() const;
    void ChangeValueToCurrent();

private:
    Ref<RemoteConfigStorageManager> _manager;
};

} // namespace services
