#pragma once

#include <vector>

#include "prelude.h"

namespace meta {

class Catalog;
class SkinsAlertConfig;
class SkinsLevelConfig;

/// Binds the catalogs, the unlock table and what sits on them.
class SkinsComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

    const std::vector<Ref<Catalog>>& Catalogs() const { return _catalogs; }

private:
    std::vector<Ref<Catalog>> _catalogs;
    Ref<SkinsLevelConfig> _skinsLevelConfig;
    Ref<SkinsAlertConfig> _skinsAlertConfig;

    ENGINE_COMPONENT(SkinsComponentInstaller, (ComponentInstaller), (_catalogs, _skinsLevelConfig, _skinsAlertConfig))
};

} // namespace meta
