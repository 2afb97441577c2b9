/*
 * Drops the player's view to the ground on death and restores it when a level loads. OnDied hides
 * the hands, hangs the camera on a separate head object and lets physics tumble it; OnLevelLoaded
 * undoes this. OnCreate records the head's resting pose for the return.
 */
#include "player/health/player_death_effect.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/health/health.h"
#include "game/loading/levels_controller.h"
#include "player/actor/arms_actor_view.h"
#include "player/camera/actor_camera.h"

namespace player {

namespace {

/// About each of the head's axes, in either direction.
constexpr float MAX_TORQUE = 17.5f;

float RandomTorque() { return Random::Range(-MAX_TORQUE, MAX_TORQUE); }

} // namespace

ENGINE_REGISTER(PlayerDeathEffect)

void PlayerDeathEffect::Construct(ArmsActorView& actorView, game::Health& health, ActorCamera& actorCamera,
                                  game::LevelsController& levelsController) {
    _actorView = actorView;
    _health = health;
    _actorCamera = actorCamera;
    _levelsController = levelsController;
}

void PlayerDeathEffect::Validate() const {
    Require(_headObject && _headTransform && _headRigidbody && _headCollider, "all four parts of the head are needed");
    // This is the resting state to which OnLevelLoaded brings the head back.
    Require(!_headObject->IsActiveSelf() && _headRigidbody->IsKinematic(),
            "the head must start inactive and kinematic");
}

// This subscribes before the ArmsActor does, so the hands are back by the time the next level's gun is made in them.
void PlayerDeathEffect::OnCreate() {
    // Taken now, before physics has moved the head.
    _defaultPosition = _headTransform->LocalPosition();
    _defaultRotation = _headTransform->LocalRotation();
    _health->Died.Add(this, &PlayerDeathEffect::OnDied);
    _levelsController->LevelLoaded.Add(this, &PlayerDeathEffect::OnLevelLoaded);
}

void PlayerDeathEffect::OnDestroy() {
    if (_health) _health->Died.RemoveAll(this);
    if (_levelsController) _levelsController->LevelLoaded.RemoveAll(this);
}

void PlayerDeathEffect::OnDied() {
    _actorView->SetActiveHands(false);
    _headObject->SetActive(true);
    _actorCamera->SetParent(_headTransform, true);
    // Must precede the torque, which a kinematic body ignores.
    SetHeadLoose(true);
    _headRigidbody->AddTorque(_headTransform->TransformDirection({RandomTorque(), RandomTorque(), RandomTorque()}));
}

// Also runs when no death came before, so its steps must leave a resting head as it is.
void PlayerDeathEffect::OnLevelLoaded() {
    // The camera leaves the head first, or it would be switched off along with it below.
    _actorCamera->ResetParent(false);
    // Physics lets go before the pose is set, so it cannot move the head away again.
    SetHeadLoose(false);
    _headTransform->SetLocalPose(_defaultPosition, _defaultRotation);
    _actorView->SetActiveHands(true);
    _headObject->SetActive(false);
}

void PlayerDeathEffect::SetHeadLoose(bool isLoose) {
    _headRigidbody->SetKinematic(!isLoose);
    _headCollider->SetEnabled(isLoose);
}

} // namespace player
