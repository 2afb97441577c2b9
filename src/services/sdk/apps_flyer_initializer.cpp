#include "services/sdk/apps_flyer_initializer.h"

#include "services/sdk/sdk_call.h"

namespace services {

ENGINE_REGISTER(AppsFlyerConfig)
ENGINE_REGISTER(AppsFlyerAssetInstaller)

void AppsFlyerAdRevenueInitializer::Initialize() {
    _appsFlyer.Initialized.Add(this, &AppsFlyerAdRevenueInitializer::OnAppsflyerInitialized);
}

void AppsFlyerAdRevenueInitializer::OnAppsflyerInitialized(bool isSuccess) {
    if (!isSuccess) return;
    TryCall("AppsflyerAdRevenueInitializer->LaunchAdRevenue: [{0}]",
            [this] { platform::IAppsFlyer::Instance().StartAdRevenue(_appsFlyer.IsDebug()); });
}

void AppsFlyerAssetInstaller::InstallBindings(Container& container) {
    container.Bind<AppsFlyerInitializer>().AsInterfacesAndSelf().With(_appsFlyerConfig).Eager();
    container.Bind<AppsFlyerAdRevenueInitializer>().AsInterfaces().Eager();
}

} // namespace services
