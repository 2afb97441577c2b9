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
    AppMetricaInitializer(const AppMetricaConfig& config, SdkComponentFactory& factory)
        : ComponentSdkInitializer(config, "AppMetricaInitializer", factory) {}

    ENGINE_CLASS(AppMetricaInitializer, (ComponentSdkInitializer))
};

/// Binds the AppMetricaInitializer in a container of its own, which alone holds the factory of its component.
class AppMetricaInstaller final : public Installer {
public:
    explicit AppMetricaInstaller(const AppMetricaConfig& config) : _config(config) {}

    void InstallBindings(Container& container) override;

private:
    void BindAppMetrica(Container& container) const;
    /// The service's own logging stays off.
    static void SetAppMetricaLogsLevel(platform::AppMetricaComponent& original) { original.SetLogging(false); }

    const AppMetricaConfig& _config;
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
