/*
 * Declares the AppsFlyer calls and the component that starts the service with its key, passing on
 * the answer of Start.
 */
#pragma once

#include "platform/analytics/event_parameters.h"
#include "platform/analytics/sdk_component.h"

namespace platform {

/// The AppsFlyer attribution service, with its ad-revenue module. A report may throw.
class IAppsFlyer {
public:
    static IAppsFlyer& Instance();

    virtual bool Start(const std::string& developerKey, bool isDebug) = 0;
    virtual void StartAdRevenue(bool isDebug) = 0;
    // The parameters are taken by value, because the implementation adds the network, revenue and
    // currency to them.
    virtual void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                              double revenue, const std::string& currency, EventParameters parameters) = 0;
    virtual void SetCurrencyCode(const std::string& currency) = 0;
    virtual void SendEvent(const std::string& name, const EventParameters& values) = 0;

protected:
    // Closed to outside code, so the service can't be deleted through this interface.
    ~IAppsFlyer() = default;
};

/// Starts AppsFlyer.
class AppsFlyerComponent final : public SdkComponent {
    bool StartService(const std::string& key) const override { return IAppsFlyer::Instance().Start(key, IsLogging()); }

    ENGINE_COMPONENT(AppsFlyerComponent, (SdkComponent), ())
};

} // namespace platform
