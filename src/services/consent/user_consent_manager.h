#pragma once

#include "platform/consent/consent_service.h"

namespace platform {
class IDeviceBridge;
}

namespace services {

class GDPRWindowController;
class UserConsentLocalization;
class UserConsentSettings;

enum class InternetConnectionStatus { Unknown, Connected, NotConnected };

/// Finds out whether the device is really online.
class NetworkStatusProvider {
public:
    /// As the latest check found it.
    InternetConnectionStatus ConnectionStatus() const { return _connectionStatus; }
    Task<InternetConnectionStatus> CheckConnection(std::string address);

private:
    InternetConnectionStatus _connectionStatus = InternetConnectionStatus::Unknown;
};

/// The publisher's consent flow: the privacy popup on the first start, then the consent form whenever that is due.
class UserConsentManager final : public Object {
public:
    explicit UserConsentManager(platform::IDeviceBridge& device);

    /// Ends within the call for a returning player who owes no answer.
    Routine HandleGdpr();

    bool HasUserConsent() const { return _hasUserConsent && CMPGranted(); }
    /// Being offline counts as granted.
    bool CMPGranted() const;
    bool NoAnsweredBefore() const { return _noAnsweredBefore; }
    bool IsCMPEnabled() const;
    bool NeedShowCmp() const { return IsCMPEnabled() && CMPStatusIsRequired(); }
    bool NeedShowCMPButton() const;

    // Accepting these two records nothing.
    void ShowGdprFromSettings() { ShowGdprScreen(); }
    void ShowGdprWithoutConsentWithLanguage(std::string_view languageIso);
    /// Whether the form was shown.
    Task<bool> ShowCMPFromSettings();

    void SetConsent() { StoreConsent(true); }
    void RemoveGDPRConsent() { StoreConsent(false); }

private:
    GDPRWindowController& ShowGdprScreen();
    Routine CMP();
    bool CMPStatusIsRequired() const;
    Task<bool> HasInternet();
    void StoreConsent(bool hasConsent);

    platform::IConsentService& _service = platform::IConsentService::Instance();
    const UserConsentSettings& _userConsentSettings;
    const UserConsentLocalization& _userConsentLocalization;
    NetworkStatusProvider _networkStatusProvider;
    std::string _currentLanguage;
    bool _noAnsweredBefore;
    bool _hasUserConsent = false;
    bool _ignoreCMPBecauseOfError = false;
};

} // namespace services
