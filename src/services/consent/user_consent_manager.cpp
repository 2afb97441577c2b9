/*
 * Asks for privacy consent, runs the consent form when it is due, and works out whether consent is
 * granted. HandleGdpr shows the popup if no answer was stored at start-up, waits for SetConsent,
 * then runs CMP, which checks the connection, updates the consent status and shows the form.
 * HasUserConsent combines the popup's answer with CMPGranted. Network checks go through
 * NetworkStatusProvider, whose latest result also feeds CMPGranted, so a failed check can change
 * the answer.
 */
#include "services/consent/user_consent_manager.h"

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/time_out.h"
#include "engine/scene/scene.h"
#include "engine/system/preferences.h"
#include "platform/device/device_bridge.h"
#include "platform/network/network.h"
#include "services/consent/gdpr_window_controller.h"
#include "services/consent/user_consent_localization.h"
#include "services/consent/user_consent_settings.h"

namespace services {

using platform::EConsentStatus;
using platform::FormError;

namespace {

constexpr std::string_view TAG = "[Pelcor User Consent Manager]";
constexpr std::string_view VERSION = "4.0rc10";
constexpr std::string_view CONSENT_KEY = "cons";
constexpr const char* SETTINGS_FILE = "configs/consent/UserConsentSettings.json";
constexpr const char* LOCALIZATION_FILE = "configs/consent/UserConsentLocalization.json";
constexpr float TIME_OUT = 5;
/// A form error with a higher code is not the player's doing, and counts as granted.
constexpr int LAST_BLOCKING_ERROR = 2;

const UserConsentSettings& LoadSettings() {
    Log::Info("{} CMP flow is enabled in settings.", TAG);
    // A missing file throws out of the constructor's initializer list, so no manager is made.
    if (!Content::Exists(SETTINGS_FILE)) {
        throw std::runtime_error(fmt::format("{} Can't find User Consent Settings under Resources folder!", TAG));
    }
    return Assets::Load<UserConsentSettings>(SETTINGS_FILE);
}

std::string DeviceLanguage(const platform::IDeviceBridge& device) {
    try {
        const std::string iso = device.Language() + "-" + device.Country();
        Log::Info("{} Lang ISO {}", TAG, iso);
        // Lower case suits the case-sensitive he test in PrimaryLanguage, and an empty country
        // still leaves a usable code such as en-.
        return ToLower(iso);
    } catch (const std::exception& exception) {
        Log::Error("{} Error! \n {}", TAG, exception.what());
        return {};
    }
}

void LogFormError(const FormError& error) {
    Log::Error("{} CMP flow error! Code {}. Message: {}", TAG, error.code, error.message);
}

} // namespace

// The address is taken by value, so the coroutine owns it while suspended.
Task<InternetConnectionStatus> NetworkStatusProvider::CheckConnection(std::string address) {
    const std::optional<bool> isAnswered =
        co_await WithTimeOut(platform::INetwork::Instance().Request(address), TIME_OUT);
    // A time-out leaves isAnswered empty, which compares unequal to true, so it counts as offline
    // like a failed request.
    _connectionStatus =
        isAnswered == true ? InternetConnectionStatus::Connected : InternetConnectionStatus::NotConnected;
    co_return _connectionStatus;
}

UserConsentManager::UserConsentManager(platform::IDeviceBridge& device)
    : _userConsentSettings(LoadSettings()),
      _userConsentLocalization(Assets::Load<UserConsentLocalization>(LOCALIZATION_FILE)),
      _currentLanguage(DeviceLanguage(device)),
      _noAnsweredBefore(!Preferences::HasKey(CONSENT_KEY)) {
    Log::Info("{} {} version initialized!\nGDPR answer was received: {}.", TAG, VERSION, ToText(!_noAnsweredBefore));
}

Routine UserConsentManager::HandleGdpr() {
    // A stored refusal is -1, so it reads as no consent, yet its key keeps the popup from
    // returning.
    _hasUserConsent = Preferences::GetInt(CONSENT_KEY) > 0;
    if (_noAnsweredBefore) {
        ShowGdprScreen().Accepted.Add(this, &UserConsentManager::SetConsent);
        co_await WaitUntil([this] { return _hasUserConsent; });
    }
    co_await CMP();
}

bool UserConsentManager::CMPGranted() const {
    // A connection that has not been checked yet is Unknown and grants nothing by itself.
    const EConsentStatus status = _service.Status();
    return _ignoreCMPBecauseOfError || status == EConsentStatus::Obtained || status == EConsentStatus::NotRequired ||
           _networkStatusProvider.ConnectionStatus() == InternetConnectionStatus::NotConnected;
}

bool UserConsentManager::IsCMPEnabled() const {
    const bool ignoresDate = _userConsentSettings.IgnoreCmpDate();
    if (ignoresDate) Log::Info("{} Settings: CMP date is ignored!", TAG);
    // The switch must be on in either case; the date can only delay the form, and development
    // builds skip the date.
    return _userConsentSettings.isCmpEnabled && (ignoresDate || DateTime::Now() >= DateTime(2024, 1, 16));
}

bool UserConsentManager::NeedShowCMPButton() const {
    // Unlike NeedShowCmp this includes Obtained, so a player who has answered can still change the
    // choice.
    return IsCMPEnabled() && _service.Status() != EConsentStatus::NotRequired;
}

void UserConsentManager::ShowGdprWithoutConsentWithLanguage(std::string_view languageIso) {
    // Kept for later popups too, not just this one.
    _currentLanguage = ToLower(languageIso);
    ShowGdprScreen();
}

Task<bool> UserConsentManager::ShowCMPFromSettings() {
    if (!IsCMPEnabled() || !co_await HasInternet()) co_return false;
    if (_service.Status() == EConsentStatus::NotRequired) {
        Log::Info("{} Settings: CMP does not required!", TAG);
        co_return false;
    }
    if (const std::optional<FormError> error = co_await _service.ShowPrivacyOptionsForm()) LogFormError(*error);
    co_return true;
}

GDPRWindowController& UserConsentManager::ShowGdprScreen() {
    GDPRWindowController& popup = Instantiate(*_userConsentSettings.popupTemplate, Scenes::Persistent().AsPlacement());
    popup.Initialize(_userConsentSettings, _userConsentLocalization.Select(_currentLanguage));
    return popup;
}

Routine UserConsentManager::CMP() {
    // The status is tested first, so a player who owes no form causes no network request and no
    // suspension.
    if (!NeedShowCmp() || !co_await HasInternet()) co_return;

    // Loading waits for the decision, so an update that never answers must not hold it up.
    const auto answer = co_await WithTimeOut(_service.Update(_userConsentSettings.isUnderAgeOfConsent), TIME_OUT);
    // The answer is empty after a time-out and holds an empty optional on success; value_or turns
    // the former into an error, so both kinds of failure end here.
    if (const std::optional<FormError> error = answer.value_or(FormError{FormError::TIME_OUT, "No answer."})) {
        co_return LogFormError(*error);
    }
    if (const std::optional<FormError> error = co_await _service.LoadAndShowConsentFormIfRequired()) {
        // Code 2 leaves the outcome to the service's status; code 3 makes CMPGranted true for the
        // rest of the session.
        if (error->code > LAST_BLOCKING_ERROR) _ignoreCMPBecauseOfError = true;
        LogFormError(*error);
    }
}

bool UserConsentManager::CMPStatusIsRequired() const {
    const EConsentStatus status = _service.Status();
    Log::Info("{} CMP consent status = {}", TAG, EnumName(status));
    return status == EConsentStatus::Required || status == EConsentStatus::Unknown;
}

Task<bool> UserConsentManager::HasInternet() {
    const auto status = co_await _networkStatusProvider.CheckConnection(_userConsentSettings.connectivityCheckLink);
    co_return status == InternetConnectionStatus::Connected;
}

void UserConsentManager::StoreConsent(bool hasConsent) {
    Preferences::SetInt(CONSENT_KEY, hasConsent ? 1 : -1);
    Preferences::Save();
    _hasUserConsent = hasConsent;
}

} // namespace services
