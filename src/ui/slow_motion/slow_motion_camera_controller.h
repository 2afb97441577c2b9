#pragma once

#include "prelude.h"

namespace engine {
class Tween;
} // namespace engine

namespace game {
class PlayerSpawner;
} // namespace game

namespace enemies {
class ZombiePart;
} // namespace enemies

namespace ui {

class SlowMotionCameraConfig;

/// Marks a place for the slow-motion camera. The rig itself needs none.
class SlowMotionCameraPoint final : public Component {
    ENGINE_COMPONENT(SlowMotionCameraPoint, (Component), ())
};

/// The rig that carries the player's camera along with the bullet: its root flies, and its container moves around it.
class SlowMotionCameraController final : public Object {
public:
    SlowMotionCameraController(const SlowMotionCameraConfig& config, game::PlayerSpawner& playerSpawner)
        : _cameraConfig(config), _playerSpawner(playerSpawner) {}

    void JoinMovementTweens(const Tween& sequence, Vector3 targetPosition, float duration, bool addOffsets);
    /// For the caller to join.
    Tween JoinLookAtTarget(Ref<enemies::ZombiePart> part, float duration);
    void RestoreActorCameraParent();
    void RestoreFov();

private:
    void MakeRigIfMissing();
    void InsertOffsets(const Tween& sequence, float duration);

    const SlowMotionCameraConfig& _cameraConfig;
    game::PlayerSpawner& _playerSpawner;
    Ref<Transform> _cameraParent;
    Ref<Transform> _cameraContainer;
};

} // namespace ui
