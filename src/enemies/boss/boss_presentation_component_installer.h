/*
 * Declares the glue between boss presentations and the container: an installer that carries the
 * two serialized configs, and an initializable object that works on the presentation controller it
 * is given.
 */
#pragma once

#include "prelude.h"

namespace enemies {

class BossPresentationConfig;
class BossPresentationController;
class BossPresentationMovementConfig;

/// Tells the screens' flow when a presentation begins and ends.
class BossPresentationViewController final : public Object, public IInitializable {
public:
    explicit BossPresentationViewController(BossPresentationController& bossPresentationController)
        : _bossPresentationController(bossPresentationController) {}

    void Initialize() override;

private:
    // A plain reference, so the controller must outlive this object.
    BossPresentationController& _bossPresentationController;
};

class BossPresentationComponentInstaller final : public ComponentInstaller {
    void InstallBindings(Container& container) override;

    Ref<BossPresentationConfig> _config;
    Ref<BossPresentationMovementConfig> _movementConfig;

    ENGINE_COMPONENT(BossPresentationComponentInstaller, (ComponentInstaller), (_config, _movementConfig))
};

} // namespace enemies
