#pragma once

#include "prelude.h"

namespace foundation {
class SceneRoutinesRunner;
} // namespace foundation

namespace player {

class ActorAimController;
class ActorCamera;
class SniperShootConfig;

/// Hides the layers that would be in the way of a scope, shortly after aiming starts.
class CameraCullingMask final : public Object, public IInitializable, public IDisposable {
public:
    CameraCullingMask(ActorCamera& actorCamera, ActorAimController& aimController,
                      const SniperShootConfig& sniperShootConfig, foundation::SceneRoutinesRunner& routinesRunner);

    void Initialize() override;
    void Dispose() override;

    void AddLayersToCullingMask(LayerMask layers);
    void RemoveLayersFromCullingMask(LayerMask layers);
    void AddLayersToCullingMask(std::span<const int> layers) { AddLayersToCullingMask(CreateLayerMask(layers)); }
    void RemoveLayersFromCullingMask(std::span<const int> layers) {
        RemoveLayersFromCullingMask(CreateLayerMask(layers));
    }
    /// A number that names no layer adds nothing.
    static LayerMask CreateLayerMask(std::span<const int> layers);

private:
    void OnAimChanged(bool isAiming);
    Routine HideRoutine();

    ActorCamera& _actorCamera;
    ActorAimController& _aimController;
    const SniperShootConfig& _sniperShootConfig;
    foundation::SceneRoutinesRunner& _routinesRunner;
    RoutineHandle _hideDelayRoutine;
};

} // namespace player
