#include "analytics/device/device_power_analytics.h"

#include "engine/core/format.h"
#include "engine/tween/tween.h"
#include "foundation/device/device_power_detector.h"
#include "platform/analytics/firebase.h"
#include "services/analytics/analytic.h"
#include "services/consent/consent_provider.h"

namespace analytics {

using foundation::DevicePowerDetector;

namespace {

/// Leaves the services time to start after the decision.
constexpr float SEND_DELAY = 0.25f;

} // namespace

void DevicePowerAnalyticsEventData::GetData(services::EventParameters& data) const {
    data.Set("level", static_cast<int>(DevicePower));
    data.Set("power", ToLower(EnumName(DevicePower)));
}

void DevicePowerAnalytics::TrackDevicePower(foundation::EDevicePower devicePower) {
    const DevicePowerAnalyticsEventData power(devicePower);
    services::Analytic::TrackEvent("optimization", services::Analytic::MAIN_SERVICES, {&power});
}

DevicePowerAnalyticsHandler::DevicePowerAnalyticsHandler(services::IConsentProvider* consentProvider)
    : _consentProvider(consentProvider) {}

void DevicePowerAnalyticsHandler::Initialize() {
    DevicePowerDetector::Detected().Add(this, &DevicePowerAnalyticsHandler::TrySend);
    // Also where the start-up does not wait for the decision: a returning player's comes after the detection, which
    // happens once, and the report would then never be sent.
    if (_consentProvider) _consentProvider->UserConsentChanged.Add(this, &DevicePowerAnalyticsHandler::TrySend);
    TrySend();
}

void DevicePowerAnalyticsHandler::Dispose() {
    DevicePowerDetector::Detected().RemoveAll(this);
    if (_consentProvider) _consentProvider->UserConsentChanged.RemoveAll(this);
}

void DevicePowerAnalyticsHandler::TrySend() {
    if (_analyticsEventSend || !DevicePowerDetector::IsDetected()) return;
    if (_consentProvider && !_consentProvider->HasUserConsentDecision()) return;
    _analyticsEventSend = true;
    const auto send = [power = DevicePowerDetector::DevicePower()] {
        DevicePowerAnalytics::TrackDevicePower(power);
        platform::IFirebase::Instance().SetUserProperty("POWER", std::string(EnumName(power)));
    };
    Tween::DelayedCall(this, SEND_DELAY, send).RealTime();
}

} // namespace analytics
