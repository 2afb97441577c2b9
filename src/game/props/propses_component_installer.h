#pragma once

#include "prelude.h"

namespace game {

/// Binds the services that all the scene's props share.
class PropsesComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

    ENGINE_COMPONENT(PropsesComponentInstaller, (ComponentInstaller), ())
};

} // namespace game
