#pragma once

#include "prelude.h"

namespace foundation {
class SceneRoutinesRunner;
} // namespace foundation

namespace player {

class ActorAimController;
class ActorCamera;
class GunFOVConfig;
class PlayerGunsController;
class Weapon;

/// Eases the field of view to that of the held gun, at the hip or down the sights.
class CameraFOV final : public Object, public IInitializable, public IDisposable {
public:
    CameraFOV(ActorCamera& actorCamera, PlayerGunsController& playerGunsController, ActorAimController& aimController,
              foundation::SceneRoutinesRunner& routinesRunner);

    void Initialize() override;
    void Dispose() override;

    /// What the camera returns to after a slow-motion shot.
    void SetDefaultFOV(float fieldOfView);

private:
    void OnGunChanged(Weapon& gun);
    void OnAimChanged(bool isAiming);
    void ChangeFOV(float factor);
    Routine ChangeFOVRoutine(float target, float speed);

    ActorCamera& _actorCamera;
    PlayerGunsController& _playerGunsController;
    ActorAimController& _aimController;
    foundation::SceneRoutinesRunner& _routinesRunner;
    float _startFOV = 0;
    Ref<GunFOVConfig> _fovConfig;
    RoutineHandle _changeFovRoutine;
};

} // namespace player
