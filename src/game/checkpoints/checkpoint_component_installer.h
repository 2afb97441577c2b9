/*
 * Carries the two serialized values behind the bindings: the checkpoint itself and the settings of
 * its completion controller.
 */
#pragma once

#include "game/checkpoints/checkpoint_complete_controller.h"

namespace game {

class Checkpoint;

/// Fills a checkpoint's own context.
class CheckpointComponentInstaller final : public ComponentInstaller {
public:
    void InstallBindings(Container& container) override;
    void Validate() const override;

private:
    // Must be set, since its root is handed to the zombie counter.
    Ref<Checkpoint> _view;
    CheckpointCompleteController::Config _completeCheckpointConfig;

    ENGINE_COMPONENT(CheckpointComponentInstaller, (ComponentInstaller), (_view, _completeCheckpointConfig))
};

} // namespace game
