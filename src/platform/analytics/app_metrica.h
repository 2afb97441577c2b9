/*
 * Declares the calls made to AppMetrica and the component that starts it. AppMetricaComponent
 * passes its key to Activate on the shared instance and returns the answer, and reports go
 * straight to that instance.
 */
#pragma once

#include "platform/analytics/event_parameters.h"
#include "platform/analytics/sdk_component.h"
#include "platform/money/decimal.h"

namespace platform {

/// The AppMetrica analytics service. A report may throw.
class IAppMetrica {
public:
    enum class EAdType { None, Interstitial, Rewarded, Banner };
    // The macro repeats the list above, so a new ad type has to be added to both.
    ENGINE_NESTED_ENUM(EAdType, None, Interstitial, Rewarded, Banner)

    struct AdRevenue {
        Decimal amount;
        std::string currency;
        // It has no default, so the caller has to set it.
        EAdType adType;
        std::string adNetwork;
        std::string adUnitId;
        std::string placementId;
        std::string placementName;
    };

    struct Receipt {
        std::string data;
        std::string signature;
    };

    static IAppMetrica& Instance();

    virtual bool Activate(const std::string& apiKey, bool isLogging) = 0;
    virtual void ReportEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
    virtual void ReportRevenue(Decimal price, const std::string& currency, const Receipt& receipt) = 0;
    virtual void SendEventsBuffer() = 0;

protected:
    // Protected and not virtual, so outside code can't delete the service through this interface.
    ~IAppMetrica() = default;
};

/// Starts AppMetrica.
class AppMetricaComponent final : public SdkComponent {
    bool StartService(const std::string& key) const override {
        return IAppMetrica::Instance().Activate(key, IsLogging());
    }

    ENGINE_COMPONENT(AppMetricaComponent, (SdkComponent), ())
};

} // namespace platform
