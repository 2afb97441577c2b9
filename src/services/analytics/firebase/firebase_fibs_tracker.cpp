#include "services/analytics/firebase/firebase_fibs_tracker.h"

#include "engine/system/preferences.h"
#include "platform/analytics/firebase.h"
#include "services/analytics/firebase/firebase_analytics_wrapper.h"
#include "services/sdk/firebase_initializer.h"

namespace services {

using platform::IFirebase;

namespace {

struct FibData {
    const char* key;
    double value;
    const char* currency;
};

// Held as doubles, so that the service is told 0.01 and 0.05 and not what a float makes of them (0.0099999998).
constexpr FibData FIBS[] = {{"fib_low_value_0_01", 0.01, "USD"}, {"fib_low_value_0_05", 0.05, "USD"}};

} // namespace

void FirebaseFibsTracker::Initialize() {
    _initializer.Initialized.Add(this, &FirebaseFibsTracker::TrackFibs);
    TrackFibs();
}

void FirebaseFibsTracker::Dispose() { _initializer.Initialized.RemoveAll(this); }

void FirebaseFibsTracker::TrackFibs() const {
    if (!_initializer.IsInitializedSuccess()) return;
    for (const FibData& fib : FIBS) {
        const std::string sentKey = fmt::format("FIREBASE_FIB_SENT_{}", fib.key);
        if (Preferences::GetInt(sentKey) == 1) continue;
        const EventParameters parameters{{IFirebase::PARAMETER_VALUE, fib.value},
                                         {IFirebase::PARAMETER_CURRENCY, fib.currency}};
        // An event that the service refused is sent again at the next start rather than marked as sent.
        if (!FirebaseAnalyticsWrapper::TryLogEvent(fib.key, parameters)) continue;
        Preferences::SetInt(sentKey, 1);
        Preferences::Save();
    }
}

} // namespace services
