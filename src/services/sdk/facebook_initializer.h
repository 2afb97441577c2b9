/*
 * Declares Facebook's part of the SDK start-up: an asset for its rules, an initializer that plugs
 * into the start-up and consent hooks of the shared base, and an installer that holds the asset
 * for the binding.
 */
#pragma once

#include "services/sdk/base_sdk_initializer.h"

namespace services {

/// Facebook's start-up rules.
class FacebookConfig final : public BaseSdkConfig {
    ENGINE_ASSET(FacebookConfig, (BaseSdkConfig), ())
};

/// Starts Facebook, and keeps it told of the player's consent.
class FacebookInitializer final : public BaseSdkInitializer {
public:
    explicit FacebookInitializer(const FacebookConfig& config) : BaseSdkInitializer(config, "FacebookInitializer") {}

private:
    // The overrides are private, so other code reaches them through the base class.
    Task<std::optional<bool>> InitControllerRoutine() override;
    void MarkAsInitialized(bool isSuccess) override;
    void SetConsentDecision(bool isAccepted) override;
    void ApplyConsentDecision() const;
    // Not an override, so the base cannot call it by itself: this class has to hook it up.
    void OnAppHide(bool isGameShown);

    ENGINE_CLASS(FacebookInitializer, (BaseSdkInitializer))
};

/// Binds the FacebookInitializer.
class FacebookAssetInstaller final : public BaseSdkAssetInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<FacebookConfig> _facebookConfig;

    ENGINE_ASSET(FacebookAssetInstaller, (BaseSdkAssetInstaller), (_facebookConfig))
};

} // namespace services
