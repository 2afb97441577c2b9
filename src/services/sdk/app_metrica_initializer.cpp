#include "services/sdk/app_metrica_initializer.h"

namespace services {

ENGINE_REGISTER(AppMetricaConfig)
ENGINE_REGISTER(AppMetricaAssetInstaller)

void AppMetricaAssetInstaller::InstallBindings(Container& container) {
    container.Bind<AppMetricaInitializer>().AsInterfacesAndSelf().With(_appMetricaConfig).Eager();
}

} // namespace services
