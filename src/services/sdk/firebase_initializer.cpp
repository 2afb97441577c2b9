/*
 * Brings Firebase up and sets up its analytics once that has worked. The start routine awaits the
 * dependency check and returns whether it passed; MarkAsInitialized takes such a result and goes
 * on to analytics only on success. The installer binds the initializer together with its config.
 */
#include "services/sdk/firebase_initializer.h"

#include "engine/core/format.h"
#include "engine/system/preferences.h"
#include "platform/analytics/firebase.h"

namespace services {

ENGINE_REGISTER(FirebaseConfig)
ENGINE_REGISTER(FirebaseAssetInstaller)

using platform::IFirebase;

Task<std::optional<bool>> FirebaseInitializer::InitControllerRoutine() {
    // Both keys go before the first call into Firebase, so the dependency check already runs
    // without them.
    Preferences::DeleteKey("/google/firebase/debug_mode");
    Preferences::DeleteKey("/google/measurement/debug_mode");

    const IFirebase::EDependencyStatus status = co_await IFirebase::Instance().CheckAndFixDependencies();
    // Any status other than Available counts as a failure, so the optional that is returned holds
    // true or false and is never empty.
    const bool isSuccess = status == IFirebase::EDependencyStatus::Available;
    if (isSuccess) {
        Log::Info("FirebaseInitializer->InitController->dependencyStatus=[{}]", EnumName(status));
    } else {
        Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
    }
    Log::Info("FirebaseInitializer->InformListeners: isSuccess = [{}]", ToText(isSuccess));
    co_return isSuccess;
}

void FirebaseInitializer::MarkAsInitialized(bool isSuccess) {
    BaseSdkInitializer::MarkAsInitialized(isSuccess);
    if (!isSuccess) return;
    IFirebase::Instance().SetAnalyticsCollectionEnabled(true);
    IFirebase::Instance().SetSessionTimeout(TimeSpan::FromSeconds(_config.SessionTimeout()));
}

void FirebaseInitializer::SetConsentDecision(bool isAccepted) {
    BaseSdkInitializer::SetConsentDecision(isAccepted);
    // A decision that comes before Firebase is up goes to the base alone.
    if (IsInitialized()) IFirebase::Instance().SetAnalyticsCollectionEnabled(true);
}

void FirebaseAssetInstaller::InstallBindings(Container& container) {
    // The initializer keeps a reference to this config, not a copy, so the asset must outlive it.
    container.Bind<FirebaseInitializer>().AsInterfacesAndSelf().With(_firebaseConfig).Eager();
}

} // namespace services
