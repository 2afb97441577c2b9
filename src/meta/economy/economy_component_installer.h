/*
 * Declares the installer whose fields carry the config, the view's template and its parent group,
 * which InstallBindings passes on to the economy's own container.
 */
#pragma once

#include <string>

#include "prelude.h"

namespace meta {

class EconomyConfig;
class UIMoneyView;

/// Binds the EconomyController, and makes the money counter.
class EconomyComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    std::string _viewsParentGroup;
    Template<UIMoneyView> _viewTemplate;
    Ref<EconomyConfig> _economyConfig;

    ENGINE_COMPONENT(EconomyComponentInstaller, (ComponentInstaller),
                     (_viewsParentGroup, _viewTemplate, _economyConfig))
};

} // namespace meta
