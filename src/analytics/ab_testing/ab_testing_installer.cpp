/*
 * Binds the controller, its stored data and the DevToDev handler, the first and last eagerly, as
 * they work by listening.
 */
#include "analytics/ab_testing/ab_testing_installer.h"

#include "analytics/ab_testing/d2d_ab_testing_handler.h"
#include "services/remote_configs/ab_testing_info_provider.h"
#include "services/remote_configs/remote_configs_provider.h"

namespace analytics {

void ABTestingInstaller::InstallBindings(Container& container) {
    container.Bind<ABTestingController>().AsInterfacesAndSelf().Eager();
    // Injected into the controller alone; others read the stored pair through that.
    container.Bind<ABTestingData>().WhenInjectedInto<ABTestingController>();
    container.Bind<D2DABTestingHandler>().AsInterfaces().Eager();
}

} // namespace analytics
