/*
 * Declares the DevToDev calls, the settings for its start and the listener for its A/B tests.
 * Initialize is a task whose result tells whether the service started, and GetCurrentLevel answers
 * through a callback, while the reports return nothing. Amounts of several currencies travel as a
 * Balance, optional where the caller may have none.
 */
#pragma once

#include "platform/analytics/event_parameters.h"

namespace platform {

/// Hears of DevToDev's own A/B tests.
class IDevToDevRemoteConfigListener {
public:
    /// With the values of the tests that the player takes part in.
    virtual void OnReceived(const EventParameters& values) = 0;

protected:
    // Protected, so the service can't delete a listener through this interface.
    ~IDevToDevRemoteConfigListener() = default;
};

/// The DevToDev analytics service. A report may throw.
class IDevToDev {
public:
    enum class EAccrualType { Earned, Bought };
    // The macro repeats the values, here and for the enums below, so a change to a list has to be
    // made in both places.
    ENGINE_NESTED_ENUM(EAccrualType, Earned, Bought)
    enum class ELogLevel { Unknown, No, Error };
    ENGINE_NESTED_ENUM(ELogLevel, Unknown, No, Error)
    enum class ETracking { Unknown, Enable, Disable };
    ENGINE_NESTED_ENUM(ETracking, Unknown, Enable, Disable)

    struct Configuration {
        // Neither field has a default, so the caller has to fill in both.
        ELogLevel logLevel;
        ETracking trackingAvailability;
    };

    static IDevToDev& Instance();

    /// Its A/B tests are on only when there is a listener.
    virtual Task<bool> Initialize(std::string appId, Configuration configuration,
                                  Ref<IDevToDevRemoteConfigListener> abTestListener) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
    virtual void UnsetUserProperty(const std::string& key) = 0;

    virtual void CustomEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void AdImpression(const std::string& network, double revenue, const std::string& placement,
                              const std::string& unit) = 0;
    virtual void RealCurrencyPayment(const std::string& orderId, double price, const std::string& productId,
                                     const std::string& currencyCode) = 0;
    virtual void SendBufferedEvents() = 0;

    virtual void StartProgressionEvent(const std::string& name, const std::string& source, int difficulty) = 0;
    // Leaving spent or earned out adds no parameters; it isn't reported as zero.
    virtual void FinishProgressionEvent(const std::string& name, bool successfulCompletion, int duration,
                                        const std::optional<Balance>& spent, const std::optional<Balance>& earned) = 0;
    // The answer comes later and not inside the call, so whatever the callback refers to must
    // still be alive then.
    virtual void GetCurrentLevel(Callback<int> onAnswered) = 0;
    // The level given here is what GetCurrentLevel answers afterwards, even when it is lower than
    // the one before.
    virtual void LevelUp(int level, const std::optional<Balance>& balance) = 0;

    virtual void CurrencyAccrual(const std::string& currency, int amount, const std::string& source,
                                 EAccrualType type) = 0;
    virtual void VirtualCurrencyPayment(const std::string& purchaseId, const std::string& purchaseType, int amount,
                                        int price, const std::string& currency) = 0;
    virtual void CurrentBalance(const Balance& balance) = 0;

protected:
    ~IDevToDev() = default;
};

} // namespace platform
