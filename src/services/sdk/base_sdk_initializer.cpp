/*
 * Takes a service from the consent decision to a reported outcome. Initialize either starts it or
 * leaves that to a later consent change, and both paths meet in InitController, which refuses a
 * second start while one is running. StartUp then waits out the delay, runs the subclass's routine
 * and reports through MarkAsInitialized. Construct has to come before Initialize, which uses the
 * provider and the runner.
 */
#include "services/sdk/base_sdk_initializer.h"

#include "services/consent/consent_provider.h"

namespace services {

ENGINE_REGISTER(SDKRoutinesRunner)
ENGINE_REGISTER(SdkAssetInstaller)

void BaseSdkInitializer::Construct(IConsentProvider* consentProvider, SDKRoutinesRunner& routinesRunner) {
    _consentProvider = consentProvider;
    _routinesRunner = routinesRunner;
}

void BaseSdkInitializer::Initialize() {
    if (_consentProvider) {
        // Subscribes even when a decision is known, so that a refused service can still start on a
        // later acceptance.
        _consentProvider->UserConsentChanged.Add(this, &BaseSdkInitializer::OnUserConsentChanged);
        if (_consentProvider->HasUserConsentDecision()) {
            SetConsentDecision(_consentProvider->HasUserConsent());
            // A service that may run only with consent stays stopped on a refusal that is known before it starts, as on
            // one that comes later: the player's answer gates it whenever it was given.
            if (IsRefused()) return;
        } else if (_config.WaitConsentDecision()) {
            return;
        }
    }
    InitController();
}

void BaseSdkInitializer::Dispose() {
    if (_consentProvider) _consentProvider->UserConsentChanged.RemoveAll(this);
}

// Without a provider, or before a decision, nothing counts as refused.
bool BaseSdkInitializer::IsRefused() const {
    return _config.InitOnlyIfConsentAccepted() && _consentProvider && _consentProvider->HasUserConsentDecision() &&
           !_consentProvider->HasUserConsent();
}

void BaseSdkInitializer::MarkAsInitialized(bool isSuccess) {
    _isInitialized = true;
    _isInitializedSucceed = isSuccess;
    Initialized(isSuccess);
}

void BaseSdkInitializer::OnUserConsentChanged(bool isAccepted) {
    // Passed on before the check below, so that a service that is already running hears of the
    // change too.
    SetConsentDecision(isAccepted);
    if (_isInitializing || _isInitialized || (!isAccepted && _config.InitOnlyIfConsentAccepted())) return;
    InitController();
}

void BaseSdkInitializer::InitController() {
    if (_isInitializing || _isInitializedSucceed) return;
    _isInitializing = true;
    Log::Info("{}->InitController", _name);
    _routinesRunner->StartRoutine(StartUp());
}

Routine BaseSdkInitializer::StartUp() {
    co_await Seconds(_config.InitDelay());
    const std::optional<bool> isSuccess = co_await InitControllerRoutine();
    // Here _isInitializing stays true, which keeps later consent changes from starting the service
    // again.
    if (!isSuccess) co_return;
    _isInitializing = false;
    MarkAsInitialized(*isSuccess);
}

void SdkAssetInstaller::InstallBindings(Container& container) {
    container.Bind<SDKRoutinesRunner>().AsSelf().OnNewObject();
    for (const auto& installer : _installers) installer->InstallBindings(container);
}

} // namespace services
