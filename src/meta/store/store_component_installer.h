#pragma once

#include <string>

#include "meta/store/store_config.h"

namespace meta {

class UIStoreView;

/// Builds the store in a container of its own, of which the scene sees only the Store.
class StoreComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    void Bind(Container& container);

    std::string _viewsParentGroup;
    Template<UIStoreView> _viewTemplate;
    StoreConfig _config;

    ENGINE_COMPONENT(StoreComponentInstaller, (ComponentInstaller), (_viewsParentGroup, _viewTemplate, _config))
};

} // namespace meta
