/*
 * Declares the provider that answers questions about consent, its config and the installers that
 * bind it. ConsentAssetInstaller forwards to the authored BaseConsentAssetInstaller, and
 * PelcorConsentAssetInstaller hands its config to the provider, so another consent flow can be
 * plugged in by authoring a different installer. Initialize comes first, since it marks GDPR as
 * supported and may start the flow.
 */
#pragma once

#include "services/consent/consent_provider.h"

namespace services {

class UserConsentManager;

/// When the consent flow runs.
class ConsentConfig final : public Asset {
public:
    bool IsAutoRun() const { return _isAutoRun; }
    bool IsNecessaryToWaitConsent() const { return _isNecessaryToWaitConsent; }

private:
    // When false, Initialize leaves the flow to an outside call of RunInitialization.
    bool _isAutoRun = true;
    // Makes IsNecessaryToWait true until a first decision is stored.
    bool _isNecessaryToWaitConsent = true;

    ENGINE_ASSET(ConsentConfig, (Asset), (_isAutoRun, _isNecessaryToWaitConsent))
};

/// Runs the publisher's consent flow, and remembers its decisions.
class PelcorConsentsProvider final : public Object, public IConsentProvider, public IInitializable {
public:
    PelcorConsentsProvider(const ConsentConfig& config, UserConsentManager& manager)
        : _config(config), _manager(manager) {}

    void Initialize() override;

    // True as soon as the flow starts, not when it has an answer; HasUserConsentDecision tells
    // that.
    bool IsInitialized() const override { return _isInitialized; }
    bool IsNecessaryToWait() const override;
    bool IsGdprSupported() const override { return _isGdprSupported; }
    bool IsConsentSupported() const override { return _isConsentSupported; }
    bool HasUserConsentDecision() const override { return _hasUserConsentDecision; }
    bool HasUserConsent() const override;

    void RunInitialization() override;
    void ShowGdprForExistsUser() override;
    void ShowConsentForExistsUser() override;

private:
    Routine FirstRunRoutine();
    Routine PrivacyOptionsRoutine();
    void SetUserConsentDecision(bool hasConsent);

    // Both references are kept, not copied, so the config and the manager must outlive the
    // provider.
    const ConsentConfig& _config;
    UserConsentManager& _manager;
    bool _isInitialized = false;
    bool _isGdprSupported = false;
    // Stays false until the first flow ends, and until then ShowConsentForExistsUser only warns.
    bool _isConsentSupported = false;
    bool _hasUserConsentDecision = false;

    ENGINE_CLASS(PelcorConsentsProvider, (IConsentProvider))
};

/// Binds an IConsentProvider.
class BaseConsentAssetInstaller : public AssetInstaller {
    ENGINE_ASSET(BaseConsentAssetInstaller, (AssetInstaller), ())
};

/// Runs whichever consent installer is authored.
class ConsentAssetInstaller final : public AssetInstaller {
public:
    void InstallBindings(Container& container) override { _consentAssetInstaller->InstallBindings(container); }

private:
    Ref<BaseConsentAssetInstaller> _consentAssetInstaller;

    ENGINE_ASSET(ConsentAssetInstaller, (AssetInstaller), (_consentAssetInstaller))
};

/// Binds the PelcorConsentsProvider and its manager.
class PelcorConsentAssetInstaller final : public BaseConsentAssetInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<ConsentConfig> _config;

    ENGINE_ASSET(PelcorConsentAssetInstaller, (BaseConsentAssetInstaller), (_config))
};

} // namespace services
