#pragma once

#include "prelude.h"

namespace game {

/// Brings the analytics listeners, the post effects and the damage effects into the game scene.
class MainSceneComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;

    ENGINE_COMPONENT(MainSceneComponentInstaller, (ComponentInstaller), ())
};

} // namespace game
