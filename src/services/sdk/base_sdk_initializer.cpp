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
        _consentProvider->UserConsentChanged.Add(this, &BaseSdkInitializer::OnUserConsentChanged);
        if (_consentProvider->HasUserConsentDecision()) return OnUserConsentChanged(_consentProvider->HasUserConsent());
        if (_config.WaitConsentDecision()) return;
    }
    InitController();
}

void BaseSdkInitializer::Dispose() {
    if (_consentProvider) _consentProvider->UserConsentChanged.RemoveAll(this);
}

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
    SetConsentDecision(isAccepted);
    if (!IsRefused()) InitController();
}

void BaseSdkInitializer::InitController() {
    if (_isInitializing || _isInitialized) return;
    _isInitializing = true;
    Log::Info("{}->InitController", _name);
    _routinesRunner->StartRoutine(StartUp());
}

Routine BaseSdkInitializer::StartUp() {
    co_await Seconds(_config.InitDelay());
    const bool isSuccess = co_await InitControllerRoutine();
    _isInitializing = false;
    MarkAsInitialized(isSuccess);
}

void SdkAssetInstaller::InstallBindings(Container& container) {
    container.Bind<SDKRoutinesRunner>().AsSelf().OnNewObject();
    for (const auto& installer : _installers) installer->InstallBindings(container);
}

} // namespace services
