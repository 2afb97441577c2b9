/*
 * Turns a health of zero into a death and, when m_Respawn is set, into a later respawn. The health
 * listener starts a routine that tries to drop the equipped item, waits a frame, switches the
 * listed parts off, lets the head fall with the camera on it and sends Death. After the delay,
 * either the scene is started again or the parts, the head, the camera and the player's state are
 * put back. The way back rests on the poses and the camera's parent stored on start, before a
 * death can move them.
 */
#include "framework/vitals/player_death.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/camera/player_camera.h"
#include "framework/scenes/game_manager.h"

namespace framework {
namespace {

constexpr float MAX_HEAD_PUSH = 10;
constexpr float HEAD_SPIN = 35;

Pose LocalPoseOf(const Transform& transform) { return {transform.LocalPosition(), transform.LocalRotation()}; }

// The member pointer lets one loop serve both SetActive and SetEnabled. A null entry is skipped,
// and reported only when switching off, so one death and respawn warns about it once, not twice.
template <class Part, class Switch>
void SwitchAll(const std::vector<Ref<Part>>& parts, Switch setOn, bool areOn, std::string_view kind) {
    for (Part* part : parts) {
        if (part) {
            (part->*setOn)(areOn);
        } else if (!areOn) {
            Log::Warning("Check out PlayerDeath for missing references, {} reference was found null!", kind);
        }
    }
}

} // namespace

ENGINE_REGISTER(PlayerDeath)

void PlayerDeath::OnEntityStart() {
    GetPlayer()->Health.AddChangeListener(this, &PlayerDeath::OnHealthChanged);
    m_Head->SetKinematic(true);
    m_Head->GetObject().SetActive(false);
    m_CameraStartParent = CameraTransform().Parent();
    m_CameraStart = LocalPoseOf(CameraTransform());
    m_HeadStart = LocalPoseOf(m_Head->GetTransform());
}

void PlayerDeath::Validate() const {
    Require(m_Head, "m_Head is needed");
    for (const GameObject* object : m_ObjectsToDisable)
        Require(!object || !GetTransform().IsChildOf(object->GetTransform()),
                "disabling its own object would end the respawn");
}

void PlayerDeath::OnHealthChanged(float health) {
    // Only a health of exactly 0 counts; any other value, such as the one set on respawn, passes
    // without effect.
    if (health == 0) StartRoutine(DeathRoutine());
}

Routine PlayerDeath::DeathRoutine() {
    // The item is tried a frame before the parts go off, while the player is still whole.
    GetPlayer()->DropItem.Try(GetPlayer()->EquippedItem.Get());
    co_await NextFrame();
    SwitchParts(false);
    DropHead();
    GetPlayer()->Death.Send();
    // Without m_Respawn the routine ends here: the parts stay off and the camera stays on the
    // fallen head.
    if (!m_Respawn) co_return;
    co_await Seconds(m_RespawnDuration);
    Respawn();
}

void PlayerDeath::SwitchParts(bool areOn) {
    SwitchAll(m_ObjectsToDisable, &GameObject::SetActive, areOn, "an object");
    SwitchAll(m_BehavioursToDisable, &Component::SetEnabled, areOn, "a behaviour");
    SwitchAll(m_CollidersToDisable, &Component::SetEnabled, areOn, "a collider");
}

void PlayerDeath::DropHead() {
    m_Head->GetObject().SetActive(true);
    CameraTransform().SetParent(&m_Head->GetTransform());
    // A kinematic body does not answer to forces, so the head is released before it gets its push
    // and spin.
    m_Head->SetKinematic(false);
    // The head gets half the player's velocity, up to a length of 10: a speed of 4 gives 2, while
    // a speed of 30 would give 15 and is cut to 10.
    m_Head->AddForce(Math::ClampLength(GetPlayer()->Velocity.Get() * 0.5f, MAX_HEAD_PUSH));
    // Taking off 0.5 centres the spin on zero, so the head can turn either way: per axis, a random
    // 0 becomes -17.5 and a random 1 becomes 17.5.
    const Vector3 spin = (Vector3{Random::Value(), Random::Value(), Random::Value()} - 0.5f) * HEAD_SPIN;
    m_Head->AddTorque(m_Head->GetTransform().TransformDirection(spin));
}

void PlayerDeath::RestoreHead() {
    // The camera leaves the head first, as it would otherwise be switched off with it below. Its
    // parent comes before its pose, because the stored pose is local to that parent.
    CameraTransform().SetParent(m_CameraStartParent);
    CameraTransform().SetLocalPose(m_CameraStart.position, m_CameraStart.rotation);
    m_Head->SetKinematic(true);
    m_Head->GetTransform().SetLocalPose(m_HeadStart.position, m_HeadStart.rotation);
    m_Head->GetObject().SetActive(false);
}

void PlayerDeath::Respawn() {
    // A scene without a game manager has no spawn point to give nor scene to reload: the player rises where it fell.
    if (GameManager* manager = GameManager::Instance()) {
        // The restart replaces the whole repair below, so the head, the parts and the player's
        // values are left as they are.
        if (m_RestartSceneOnRespawn) return manager->StartGame(-1);
        manager->SetPlayerPosition();
    }
    RestoreHead();
    Player& player = *GetPlayer();
    player.Respawn.Send();
    SwitchParts(true);

    // Whatever the player was doing at the moment of death is ended, and the old input and raycast
    // result are emptied, so that none of it carries over into the new life.
    player.OnLadder.TryStop();
    player.Run.ForceStop();
    for (Activity<>* activity : {&player.Crouch, &player.Prone, &player.Swimming}) activity->TryStop();
    player.MoveInput.Set({});
    player.RaycastInfo.Set(std::nullopt);
    player.Health.Set(Entity::MAX_HEALTH);
    player.Stamina.Set(Player::MAX_STAMINA);
}

Transform& PlayerDeath::CameraTransform() const { return GetPlayer()->GetCamera()->GetTransform(); }

} // namespace framework
