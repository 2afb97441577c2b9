#pragma once

#include "services/sdk/base_sdk_initializer.h"

namespace services {

/// Firebase's start-up rules.
class FirebaseConfig final : public BaseSdkConfig {
public:
    /// In seconds.
    float SessionTimeout() const { return _sessionTimeout; }

private:
    float _sessionTimeout = 0;

    ENGINE_ASSET(FirebaseConfig, (BaseSdkConfig), (_sessionTimeout))
};

/// Starts Firebase. Once it has, collection is on whatever the player decides later.
class FirebaseInitializer final : public BaseSdkInitializer {
public:
    explicit FirebaseInitializer(const FirebaseConfig& config)
        : BaseSdkInitializer(config, "FirebaseInitializer"), _config(config) {}

private:
    Task<std::optional<bool>> InitControllerRoutine() override;
    void MarkAsInitialized(bool isSuccess) override;
    void SetConsentDecision(bool isAccepted) override;

    const FirebaseConfig& _config;

    ENGINE_CLASS(FirebaseInitializer, (BaseSdkInitializer))
};

/// Binds the FirebaseInitializer.
class FirebaseAssetInstaller final : public BaseSdkAssetInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<FirebaseConfig> _firebaseConfig;

    ENGINE_ASSET(FirebaseAssetInstaller, (BaseSdkAssetInstaller), (_firebaseConfig))
};

} // namespace services
