#pragma once

#include "prelude.h"

namespace game {

class GamePopUpsConfig;

/// Binds the controllers of the main loop.
class GameComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    Ref<GamePopUpsConfig> _gamePopUpsConfig;

    ENGINE_COMPONENT(GameComponentInstaller, (ComponentInstaller), (_gamePopUpsConfig))
};

} // namespace game
