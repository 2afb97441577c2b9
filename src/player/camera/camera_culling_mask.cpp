/*
 * Takes the configured layers out of the camera's culling mask a delay after aiming starts, and
 * puts them back at once when it ends. Each aim change first stops the pending routine, so an aim
 * shorter than the delay hides nothing. The mask lives in the camera and is read anew for each
 * change, so the bits of other layers are kept.
 */
#include "player/camera/camera_culling_mask.h"

#include "foundation/routines/routines_runner.h"
#include "player/camera/actor_camera.h"
#include "player/controls/actor_aim_controller.h"
#include "player/shooting/sniper_shoot_config.h"

namespace player {

CameraCullingMask::CameraCullingMask(ActorCamera& actorCamera, ActorAimController& aimController,
                                     const SniperShootConfig& sniperShootConfig,
                                     foundation::SceneRoutinesRunner& routinesRunner)
    : _actorCamera(actorCamera),
      _aimController(aimController),
      _sniperShootConfig(sniperShootConfig),
      _routinesRunner(routinesRunner) {}

void CameraCullingMask::Initialize() { _aimController.AimChanged.Add(this, &CameraCullingMask::OnAimChanged); }

void CameraCullingMask::Dispose() {
    _aimController.AimChanged.RemoveAll(this);
    // The routine runs on the scene's runner but uses this object, so it must not be left waiting
    // once this is disposed of.
    _hideDelayRoutine.Stop();
}

void CameraCullingMask::AddLayersToCullingMask(LayerMask layers) {
    _actorCamera.SetCullingMask(_actorCamera.CullingMask() | layers);
}

void CameraCullingMask::RemoveLayersFromCullingMask(LayerMask layers) {
    _actorCamera.SetCullingMask(_actorCamera.CullingMask() & ~layers);
}

LayerMask CameraCullingMask::CreateLayerMask(std::span<const int> layers) {
    LayerMask mask;
    for (const int layer : layers) {
        // The range is checked first, so that a name is asked for only with a valid number.
        // Duplicates merge in the OR: {3, 3} adds the same one bit as {3}.
        if (layer >= 0 && layer < Layers::COUNT && !Layers::Name(layer).empty())
            mask = mask | LayerMask::OfLayer(layer);
    }
    return mask;
}

void CameraCullingMask::OnAimChanged(bool isAiming) {
    _hideDelayRoutine.Stop();
    if (isAiming) {
        _hideDelayRoutine = _routinesRunner.StartRoutine(HideRoutine());
    } else {
        // This also runs when the delay had not passed and nothing was hidden; adding bits that
        // are already set changes nothing.
        AddLayersToCullingMask(_sniperShootConfig.HideOnAimMask());
    }
}

Routine CameraCullingMask::HideRoutine() {
    co_await Seconds(_sniperShootConfig.HideDelay());
    RemoveLayersFromCullingMask(_sniperShootConfig.HideOnAimMask());
}

} // namespace player
