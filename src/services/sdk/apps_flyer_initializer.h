#pragma once

#include "platform/analytics/apps_flyer.h"
#include "services/sdk/component_sdk_initializer.h"

namespace services {

/// AppsFlyer's start-up rules and template.
class AppsFlyerConfig final : public BaseSdkConfig {
public:
    platform::AppsFlyerComponent& AppsFlyerTemplate() const { return *_appsFlyerTemplate; }

private:
    Template<platform::AppsFlyerComponent> _appsFlyerTemplate;

    ENGINE_ASSET(AppsFlyerConfig, (BaseSdkConfig), (_appsFlyerTemplate))
};

/// Starts AppsFlyer.
class AppsFlyerInitializer final : public ComponentSdkInitializer {
public:
    AppsFlyerInitializer(const AppsFlyerConfig& config, SdkComponentFactory& factory)
        : ComponentSdkInitializer(config, "AppsFlyerInitializer", factory), _config(config) {}

    bool IsDebug() const { return _config.AppsFlyerTemplate().IsLogging(); }

private:
    const AppsFlyerConfig& _config;

    ENGINE_CLASS(AppsFlyerInitializer, (ComponentSdkInitializer))
};

/// Starts AppsFlyer's ad-revenue module once the service itself has started.
class AppsFlyerAdRevenueInitializer final : public Object, public IInitializable, public IDisposable {
public:
    explicit AppsFlyerAdRevenueInitializer(AppsFlyerInitializer& appsFlyer) : _appsFlyer(appsFlyer) {}

    void Initialize() override;
    void Dispose() override { _appsFlyer.Initialized.RemoveAll(this); }

private:
    void OnAppsflyerInitialized(bool isSuccess);

    AppsFlyerInitializer& _appsFlyer;
};

/// Binds the AppsFlyerInitializer in a container of its own, which alone holds the factory of its component.
class AppsFlyerInstaller final : public Installer {
public:
    explicit AppsFlyerInstaller(const AppsFlyerConfig& config) : _config(config) {}

    void InstallBindings(Container& container) override;

private:
    void BindAppsFlyer(Container& container) const;
    /// The service's own debugging stays off.
    static void SetAppsflyerLogsLevel(platform::AppsFlyerComponent& original) { original.SetLogging(false); }

    const AppsFlyerConfig& _config;
};

/// Binds both AppsFlyer initializers.
class AppsFlyerAssetInstaller final : public BaseSdkAssetInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<AppsFlyerConfig> _appsFlyerConfig;

    ENGINE_ASSET(AppsFlyerAssetInstaller, (BaseSdkAssetInstaller), (_appsFlyerConfig))
};

} // namespace services
