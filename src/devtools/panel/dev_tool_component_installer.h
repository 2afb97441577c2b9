#pragma once

#include "prelude.h"

namespace devtools {

class DevToolConfig;

/// In a testing build, binds the developer panel and the application's own tools; otherwise nothing.
class DevToolComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    Ref<DevToolConfig> _config;

    ENGINE_COMPONENT(DevToolComponentInstaller, (ComponentInstaller), (_config))
};

} // namespace devtools
