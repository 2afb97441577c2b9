/*
 * Binds EconomyController through a container of its own, where it receives the config and where
 * the money view is made from its template; the developer tool is bound beside it in the outer
 * container.
 */
#include "meta/economy/economy_component_installer.h"

#include "meta/economy/economy_controller.h"
#include "meta/economy/soft_currency_dev_tool.h"
#include "meta/economy/ui_money_view.h"

namespace meta {

ENGINE_REGISTER(EconomyComponentInstaller)

void EconomyComponentInstaller::InstallBindings(Container& container) {
    container.Bind<EconomyController>()
        .FromSubContainer([this](Container& economy) {
            economy.Bind<EconomyController>().With(_economyConfig).Eager();
            economy.Bind<UIMoneyView>().FromTemplate(_viewTemplate, _viewsParentGroup).Eager();
        })
        .Eager();
    container.Bind<SoftCurrencyDevTool>().AsInterfaces().Eager();
}

} // namespace meta
