/*
 * Runs the consent flow through the manager and stores its outcome in Preferences. Initialize or
 * an outside caller starts RunInitialization, whose routine waits for the manager;
 * SetUserConsentDecision then saves the answer and raises UserConsentChanged. The stored keys
 * outlive the session while the flags start again at false, so HasUserConsent can answer before
 * this session's decision exists.
 */
#include "services/consent/pelcor_consents_provider.h"

#include "engine/core/format.h"
#include "engine/system/preferences.h"
#include "services/consent/user_consent_manager.h"

namespace services {

ENGINE_REGISTER(ConsentConfig)
ENGINE_REGISTER(ConsentAssetInstaller)
ENGINE_REGISTER(PelcorConsentAssetInstaller)

namespace {

constexpr std::string_view PRIVACY_SHOWN = "privacy/shown";
constexpr std::string_view PRIVACY_HAS_CONSENT = "privacy/has_consent";

} // namespace

void PelcorConsentsProvider::Initialize() {
    _isGdprSupported = true;
    if (_config.IsAutoRun()) RunInitialization();
}

bool PelcorConsentsProvider::IsNecessaryToWait() const {
    // The shown key is set with the first decision, even a refusal, so later starts do not wait.
    return _config.IsNecessaryToWaitConsent() && Preferences::GetInt(PRIVACY_SHOWN) != 1;
}

bool PelcorConsentsProvider::HasUserConsent() const { return Preferences::GetInt(PRIVACY_HAS_CONSENT) == 1; }

void PelcorConsentsProvider::RunInitialization() {
    if (std::exchange(_isInitialized, true))
        return Log::Warning("PelcorConsentsProvider->RunInitialization: Already initialized");
    // Raised before the routine starts, because HandleGdpr can end within the call and
    // UserConsentChanged would then come first.
    Initialized();
    Routines::Start(FirstRunRoutine());
}

void PelcorConsentsProvider::ShowGdprForExistsUser() {
    if (!_isGdprSupported) return Log::Warning("PelcorConsentsProvider->ShowGdprForExistsUser: Not Supported");
    _manager.ShowGdprFromSettings();
}

void PelcorConsentsProvider::ShowConsentForExistsUser() {
    if (!_isConsentSupported) return Log::Warning("PelcorConsentsProvider->ShowConsentForExistsUser: Not Supported");
    Routines::Start(PrivacyOptionsRoutine());
}

Routine PelcorConsentsProvider::FirstRunRoutine() {
    co_await _manager.HandleGdpr();
    SetUserConsentDecision(_manager.HasUserConsent());
    // Comes after the decision, so a UserConsentChanged handler still sees the old value.
    _isConsentSupported = _manager.NeedShowCMPButton();
}

Routine PelcorConsentsProvider::PrivacyOptionsRoutine() {
    const bool wasShown = co_await _manager.ShowCMPFromSettings();
    if (wasShown) SetUserConsentDecision(_manager.HasUserConsent());
}

void PelcorConsentsProvider::SetUserConsentDecision(bool hasConsent) {
    Log::Info("PelcorConsentsProvider->SetUserConsentDecision: decision={}", ToText(hasConsent));
    // Both keys are written before the event, so handlers that call HasUserConsent read the new
    // answer.
    Preferences::SetInt(PRIVACY_SHOWN, 1);
    Preferences::SetInt(PRIVACY_HAS_CONSENT, hasConsent);
    _hasUserConsentDecision = true;
    UserConsentChanged(hasConsent);
}

void PelcorConsentAssetInstaller::InstallBindings(Container& container) {
    container.Bind<UserConsentManager>();
    container.Bind<PelcorConsentsProvider>().AsInterfacesAndSelf().With(_config).Eager();
}

} // namespace services
