/*
 * Wires AppMetrica's start-up from its config asset. The asset installer hands the config to a
 * plain installer, which binds the initializer through a sub-container. There the template and the
 * config are supplied for the factory and the initializer.
 */
#include "services/sdk/app_metrica_initializer.h"

namespace services {

ENGINE_REGISTER(AppMetricaConfig)
ENGINE_REGISTER(AppMetricaAssetInstaller)

void AppMetricaInstaller::InstallBindings(Container& container) {
    container.Bind<AppMetricaInitializer>()
        .AsInterfacesAndSelf()
        .FromSubContainer([this](Container& subContainer) { BindAppMetrica(subContainer); })
        .Eager();
}

void AppMetricaInstaller::BindAppMetrica(Container& container) const {
    platform::AppMetricaComponent& original = _config.AppMetricaTemplate();
    // Done on the template itself, before the factory can copy it.
    SetAppMetricaLogsLevel(original);
    container.Bind<SdkComponentFactory>()
        .With(static_cast<platform::SdkComponent&>(original))
        .WhenInjectedInto<AppMetricaInitializer>();
    container.Bind<AppMetricaInitializer>().With(_config);
}

void AppMetricaAssetInstaller::InstallBindings(Container& container) {
    container.Install<AppMetricaInstaller>(_appMetricaConfig);
}

} // namespace services
