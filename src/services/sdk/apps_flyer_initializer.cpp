/*
 * Binds two initializers for AppsFlyer: one that makes its component from a template, and one for
 * ad revenue that depends on the first. The second listens to the first one's Initialized event
 * and starts the ad-revenue module only on success.
 */
#include "services/sdk/apps_flyer_initializer.h"

#include "services/sdk/sdk_call.h"

namespace services {

ENGINE_REGISTER(AppsFlyerConfig)
ENGINE_REGISTER(AppsFlyerAssetInstaller)

void AppsFlyerAdRevenueInitializer::Initialize() {
    // This must run before the outcome is announced, because only the event is listened to and
    // IsInitialized is not consulted.
    _appsFlyer.Initialized.Add(this, &AppsFlyerAdRevenueInitializer::OnAppsflyerInitialized);
}

void AppsFlyerAdRevenueInitializer::OnAppsflyerInitialized(bool isSuccess) {
    if (!isSuccess) return;
    // IsDebug reads the logging flag of the template, which BindAppsFlyer has set to false.
    TryCall("AppsflyerAdRevenueInitializer->LaunchAdRevenue: [{0}]",
            [this] { platform::IAppsFlyer::Instance().StartAdRevenue(_appsFlyer.IsDebug()); });
}

void AppsFlyerInstaller::InstallBindings(Container& container) {
    container.Bind<AppsFlyerInitializer>()
        .AsInterfacesAndSelf()
        .FromSubContainer([this](Container& subContainer) { BindAppsFlyer(subContainer); })
        .Eager();
}

void AppsFlyerInstaller::BindAppsFlyer(Container& container) const {
    platform::AppsFlyerComponent& original = _config.AppsFlyerTemplate();
    SetAppsflyerLogsLevel(original);
    container.Bind<SdkComponentFactory>()
        .With(static_cast<platform::SdkComponent&>(original))
        .WhenInjectedInto<AppsFlyerInitializer>();
    container.Bind<AppsFlyerInitializer>().With(_config);
}

void AppsFlyerAssetInstaller::InstallBindings(Container& container) {
    container.Install<AppsFlyerInstaller>(_appsFlyerConfig);
    container.Bind<AppsFlyerAdRevenueInitializer>().AsInterfaces().Eager();
}

} // namespace services
