/*
 * Holds DevToDev's settings and the initializer that uses them. The base class decides when to
 * start from the inherited consent and delay rules, then runs the initializer's routine, which
 * passes the identifiers and the configuration to the service. The asset installer binds the
 * initializer together with its config.
 */
#pragma once

#include "platform/analytics/dev_to_dev.h"
#include "services/sdk/base_sdk_initializer.h"

namespace services {

/// DevToDev's start-up rules and identifiers.
class Dev2DevConfig final : public BaseSdkConfig {
public:
    const std::string& GetCurrentPlatformAppId() const { return _androidAppId; }
    const std::string& AdTrackerId() const { return _adTrackerId; }
    platform::IDevToDev::ELogLevel GetLogLevel() const { return platform::IDevToDev::ELogLevel::Error; }
    platform::IDevToDev::ETracking GetTrackingAvailability() const;
    // Filled by position, so the log level has to come before the tracking choice.
    platform::IDevToDev::Configuration GetConfiguration() const { return {GetLogLevel(), GetTrackingAvailability()}; }

private:
    std::string _androidAppId;
    std::string _iosAppId;
    std::string _adTrackerId;
    bool _trackingStatus = false;

    ENGINE_ASSET(Dev2DevConfig, (BaseSdkConfig), (_androidAppId, _iosAppId, _adTrackerId, _trackingStatus))
};

/// Starts DevToDev.
class Dev2DevInitializer final : public BaseSdkInitializer {
public:
    // The config goes to the base for the start-up rules and is kept here as well for the
    // identifiers.
    Dev2DevInitializer(const Dev2DevConfig& config, platform::IDevToDevRemoteConfigListener* abTestListener)
        : BaseSdkInitializer(config, "Dev2DevInitializer"), _config(config), _abTestListener(abTestListener) {}

private:
    // An empty app id is logged and gives no outcome, whereas a start that the service reports as
    // failed gives false.
    Task<std::optional<bool>> InitControllerRoutine() override;

    const Dev2DevConfig& _config;
    /// Optional; the game binds none.
    Ref<platform::IDevToDevRemoteConfigListener> _abTestListener;

    ENGINE_CLASS(Dev2DevInitializer, (BaseSdkInitializer))
};

/// Binds the Dev2DevInitializer.
class Dev2DevAssetInstaller final : public BaseSdkAssetInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<Dev2DevConfig> _dev2DevConfig;

    ENGINE_ASSET(Dev2DevAssetInstaller, (BaseSdkAssetInstaller), (_dev2DevConfig))
};

} // namespace services
