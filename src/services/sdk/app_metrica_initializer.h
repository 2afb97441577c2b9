#pragma once

#include "platform/analytics/app_metrica.h"
#include "services/sdk/component_sdk_initializer.h"

namespace services {

/// AppMetrica's start-up rules and template.
class AppMetricaConfig final : public BaseSdkConfig {
public:
    platform::AppMetricaComponent& AppMetricaTemplate() const { return *_appMetricaTemplate; }

private:
    Template<platform::AppMetricaComponent> _appMetricaTemplate;

    ENGINE_ASSET(AppMetricaConfig, (BaseSdkConfig), (_appMetricaTemplate))
};

/// Starts AppMetrica.
class AppMetricaInitializer final : public ComponentSdkInitializer {
public:
    explicit AppMetricaInitializer(const AppMetricaConfig& config)
        : ComponentSdkInitializer(config, "AppMetricaInitializer", config.AppMetricaTemplate()) {}

    ENGINE_CLASS(AppMetricaInitializer, (ComponentSdkInitializer))
};

/// Binds the AppMetricaInitializer.
class AppMetricaAssetInstaller final : public BaseSdkAssetInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<AppMetricaConfig> _appMetricaConfig;

    ENGINE_ASSET(AppMetricaAssetInstaller, (BaseSdkAssetInstaller), (_appMetricaConfig))
};

} // namespace services
