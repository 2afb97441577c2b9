#pragma once

#include "foundation/device/device_power.h"
#include "services/analytics/analytics_event_data.h"

namespace services {
class IConsentProvider;
}

namespace analytics {

/// The class of the device.
struct DevicePowerAnalyticsEventData final : services::BaseAnalyticsEventData {
    explicit DevicePowerAnalyticsEventData(foundation::EDevicePower devicePower) : DevicePower(devicePower) {}
    void GetData(services::EventParameters& data) const override;

    foundation::EDevicePower DevicePower;
};

namespace DevicePowerAnalytics {
void TrackDevicePower(foundation::EDevicePower devicePower);
}

/// Reports the class of the device once, when it is known and the player has decided on consent.
class DevicePowerAnalyticsHandler final : public Object, public IInitializable, public IDisposable {
public:
    explicit DevicePowerAnalyticsHandler(services::IConsentProvider* consentProvider);

    void Initialize() override;
    void Dispose() override;

private:
    void TrySend();

    Ref<services::IConsentProvider> _consentProvider;
    bool _analyticsEventSend = false;
};

} // namespace analytics
