#pragma once

#include <map>

#include "platform/billing/billing.h"

namespace platform {

enum class EAnswer { Succeeds, Fails, Never };
ENGINE_ENUM(EAnswer, Succeeds, Fails, Never)

/// How a service answers its start or its request.
struct ServiceBehaviour {
    EAnswer answer = EAnswer::Succeeds;
    /// Real seconds.
    float delay = 0;

    ENGINE_RECORD(ServiceBehaviour, (answer, delay))
};

struct AnalyticsBehaviour : ServiceBehaviour {
    /// Every report throws.
    bool throws = false;

    ENGINE_DERIVED_RECORD(AnalyticsBehaviour, (ServiceBehaviour), (throws))
};

struct RemoteConfigBehaviour : ServiceBehaviour {
    bool throttled = false;
    EAnswer activation = EAnswer::Succeeds;
    std::map<std::string, Json> values;

    ENGINE_DERIVED_RECORD(RemoteConfigBehaviour, (ServiceBehaviour), (throttled, activation, values))
};

struct AdsBehaviour : ServiceBehaviour {
    bool fill = true;
    bool displayFails = false;
    int seconds = 3;
    double revenue = 0;
    /// The callbacks of full-screen ads come from another thread, as a real network's may.
    bool offMainThread = false;

    ENGINE_DERIVED_RECORD(AdsBehaviour, (ServiceBehaviour), (fill, displayFails, seconds, revenue, offMainThread))
};

enum class EPayment { Succeeds, Declined, Deferred };
ENGINE_ENUM(EPayment, Succeeds, Declined, Deferred)

struct BillingBehaviour : ServiceBehaviour {
    EAppStore store = EAppStore::GooglePlay;
    EPayment payment = EPayment::Succeeds;
    float deferral = 0;
    bool restoreFails = false;
    std::string currency;
    /// Units of that currency for one dollar.
    double exchangeRate = 1;

    ENGINE_DERIVED_RECORD(BillingBehaviour, (ServiceBehaviour),
                          (store, payment, deferral, restoreFails, currency, exchangeRate))
};

struct ConsentBehaviour : ServiceBehaviour {
    bool required = true;
    /// Other than 0, the form ends with this error instead of showing.
    int formError = 0;

    ENGINE_DERIVED_RECORD(ConsentBehaviour, (ServiceBehaviour), (required, formError))
};

/// services.json of the content, overridden key by key by that of the data folder. See docs/services.md.
struct StandInSettings {
    /// Read on first use. A stand-in looks at it anew for every request.
    static StandInSettings& Get();

    bool offline = false;
    std::string country;
    RemoteConfigBehaviour remoteConfig;
    AnalyticsBehaviour appMetrica;
    AnalyticsBehaviour appsFlyer;
    AnalyticsBehaviour devToDev;
    AnalyticsBehaviour facebook;
    AnalyticsBehaviour firebase;
    AdsBehaviour ads;
    BillingBehaviour billing;
    ConsentBehaviour consent;

    ENGINE_RECORD(StandInSettings, (offline, country, remoteConfig, appMetrica, appsFlyer, devToDev, facebook, firebase,
                                    ads, billing, consent))
};

} // namespace platform
