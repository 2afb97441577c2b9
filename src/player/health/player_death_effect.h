#pragma once

#include "prelude.h"

namespace engine {
class Collider;
class Rigidbody;
} // namespace engine

namespace game {
class Health;
class LevelsController;
} // namespace game

namespace player {

class ActorCamera;
class ArmsActorView;

/// On death, drops the camera to the ground on a tumbling head, until the next level loads.
class PlayerDeathEffect final : public Component {
public:
    void Construct(ArmsActorView& actorView, game::Health& health, ActorCamera& actorCamera,
                   game::LevelsController& levelsController);
    void Validate() const override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnDied();
    void OnLevelLoaded();
    void SetHeadLoose(bool isLoose);

    Ref<GameObject> _headObject;
    Ref<Transform> _headTransform;
    Ref<Rigidbody> _headRigidbody;
    Ref<Collider> _headCollider;
    Ref<ArmsActorView> _actorView;
    Ref<game::Health> _health;
    Ref<ActorCamera> _actorCamera;
    Ref<game::LevelsController> _levelsController;
    Vector3 _defaultPosition{0};
    Quaternion _defaultRotation = Math::Identity;

    ENGINE_COMPONENT(PlayerDeathEffect, (Component), (_headObject, _headTransform, _headRigidbody, _headCollider))
};

} // namespace player
