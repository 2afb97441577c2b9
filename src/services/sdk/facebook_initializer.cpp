/*
 * Starts the Facebook SDK and applies the player's consent to it. A decision that arrives before
 * the start-up has ended is only stored, and MarkAsInitialized applies it after a success. A later
 * one is applied as soon as it arrives.
 */
#include "services/sdk/facebook_initializer.h"

#include "platform/analytics/facebook.h"

namespace services {

ENGINE_REGISTER(FacebookConfig)
ENGINE_REGISTER(FacebookAssetInstaller)

using platform::IFacebook;

Task<std::optional<bool>> FacebookInitializer::InitControllerRoutine() {
    IFacebook& facebook = IFacebook::Instance();
    if (facebook.IsInitialized()) {
        Log::Warning("FacebookInitializer->InitController: The SDK was already initialized");
    } else {
        Log::Info("FacebookInitializer->InitController: Trying to initialize the SDK");
        co_await facebook.Init({this, &FacebookInitializer::OnAppHide});
    }

    // Asks the SDK itself, so one check covers both a fresh start and one that was made earlier.
    if (!facebook.IsInitialized()) {
        Log::Error("FacebookInitializer->OnInitialized: Failed to Initialize the Facebook SDK");
        co_return false;
    }
    Log::Info("FacebookInitializer->OnInitialized: IsInitialized = [true]");
    facebook.ActivateApp();
    co_return true;
}

void FacebookInitializer::MarkAsInitialized(bool isSuccess) {
    // This raises Initialized, so its listeners run before the consent settings are applied.
    BaseSdkInitializer::MarkAsInitialized(isSuccess);
    if (isSuccess) ApplyConsentDecision();
}

void FacebookInitializer::SetConsentDecision(bool isAccepted) {
    // Stored first, because ApplyConsentDecision reads it back through IsConsentAccepted.
    BaseSdkInitializer::SetConsentDecision(isAccepted);
    if (IsInitialized()) ApplyConsentDecision();
}

void FacebookInitializer::ApplyConsentDecision() const {
    IFacebook& facebook = IFacebook::Instance();
    // Event logging is switched on whatever the decision. The two advertiser settings follow it,
    // and are off while no decision has been given.
    facebook.SetAutoLogAppEventsEnabled(true);
    facebook.SetAdvertiserIdCollectionEnabled(IsConsentAccepted());
    facebook.SetAdvertiserTrackingEnabled(IsConsentAccepted());
}

void FacebookInitializer::OnAppHide(bool isGameShown) {
    Log::Info("FacebookInitializer->OnAppHide: isGameShown = [{}]", isGameShown);
}

void FacebookAssetInstaller::InstallBindings(Container& container) {
    container.Bind<FacebookInitializer>().AsInterfacesAndSelf().With(_facebookConfig).Eager();
}

} // namespace services
