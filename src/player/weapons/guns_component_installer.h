#pragma once

#include "prelude.h"

namespace player {

class GunsConfig;

/// Binds what all guns share: their list, their upgrades and their remote values.
class GunsComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<GunsConfig> _config;

    ENGINE_COMPONENT(GunsComponentInstaller, (ComponentInstaller), (_config))
};

} // namespace player
