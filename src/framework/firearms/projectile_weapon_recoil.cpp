/*
 * Turns a weapon's shots into forces on the view model and the camera, and moves the player's aim
 * along a recoil pattern while the item is in use. The hit points of a shot bring one impulse
 * each, while the start and stop of UsingItem switch between two per-frame modes. The first
 * follows the pattern and records in m_RecoilToAdd the turn that would undo it; the second, begun
 * after a delay, gives that turn back to the camera. Initialize must come before OnSelected, which
 * needs m_Weapon, and OnDisable removes the listeners that OnSelected adds.
 */
#include "framework/firearms/projectile_weapon_recoil.h"

#include "framework/camera/camera_physics_handler.h"
#include "framework/camera/player_camera.h"
#include "framework/equipment/equipment_handler.h"
#include "framework/equipment/equipment_physics_handler.h"
#include "framework/firearms/projectile_weapon.h"

namespace framework {
namespace {

/// In degrees, squared.
constexpr float NEGLIGIBLE_RECOIL = 0.15f;

/// A look against the sign of what is owed counts towards it.
void Credit(Vector2& owed, Vector2 look) {
    for (int axis = 0; axis < 2; ++axis) {
        if (owed[axis] != 0 && Math::Sign(look[axis]) != Math::Sign(owed[axis]))
            owed[axis] = Math::Max(owed[axis] + look[axis], 0);
    }
}

} // namespace

ENGINE_REGISTER(ProjectileWeaponRecoil)

void ProjectileWeaponRecoil::Initialize(EquipmentItem& item) { m_Weapon = dynamic_cast<ProjectileWeapon*>(&item); }

void ProjectileWeaponRecoil::OnSelected() {
    EquipmentHandler& handler = m_Weapon->EHandler();
    // The springs belong to the handler and to the player's camera, not to the weapon, so its own
    // settings are put in at each selection.
    handler.EPhysicsHandler()->AdjustRecoilSprings(m_RecoilInfo->ViewModelRecoil.SpringData);
    GetPlayer()->CameraPhysics().AdjustRecoilSprings(m_RecoilInfo->CameraRecoil.SpringData);
    handler.UsingItem.AddStartListener(this, &ProjectileWeaponRecoil::StartRecoil);
    handler.UsingItem.AddStopListener(this, &ProjectileWeaponRecoil::StopRecoil);
    m_Weapon->FireHitPoints.AddListener(this, &ProjectileWeaponRecoil::AddImpulseRecoil);
    m_Weapon->DryFire.AddListener(this, &ProjectileWeaponRecoil::AddDryFireForce);
    GetPlayer()->ChangeUseMode.AddListener(this, &ProjectileWeaponRecoil::ChangeFireModeForce);
}

void ProjectileWeaponRecoil::Validate() const {
    Require(m_RecoilInfo && GetComponent<ProjectileWeapon>(),
            "m_RecoilInfo and a ProjectileWeapon beside it are needed");
}

void ProjectileWeaponRecoil::OnDisable() {
    // Put away while firing, the weapon would hear no end of the use: taken up again, the camera would climb the
    // pattern with no shot fired.
    m_AdditiveRecoilActive = m_RecoilControlActive = false;
    // A disable may come before Initialize has set the weapon; no listener has been added then.
    if (!m_Weapon || !GetPlayer()) return;
    m_Weapon->EHandler().UsingItem.RemoveListeners(this);
    m_Weapon->FireHitPoints.RemoveListeners(this);
    m_Weapon->DryFire.RemoveListeners(this);
    GetPlayer()->ChangeUseMode.RemoveListeners(this);
}

void ProjectileWeaponRecoil::OnUpdate() {
    // FollowPattern clamps its index to the last entry, which an empty pattern does not have.
    if (m_RecoilInfo->CameraRecoil.RecoilPattern.empty()) return;
    if (m_AdditiveRecoilActive) {
        FollowPattern(*GetPlayer()->GetCamera());
    } else if (m_RecoilControlActive && m_RecoilInfo->CameraRecoil.HasRecoilControl) {
        ControlRecoil(*GetPlayer()->GetCamera());
    }
}

void ProjectileWeaponRecoil::AddImpulseRecoil(std::span<const Vector3> impactPoints) {
    const auto& model = m_RecoilInfo->ViewModelRecoil;
    const auto& camera = m_RecoilInfo->CameraRecoil;
    // The curve scales the view model's force only; the camera's force is scaled by AimFactor.
    const float strength = model.RecoilOverTime.Evaluate(m_Weapon->ContinuousUse());
    // The forces add up by pellet: a shot with 8 hit points kicks 8 times as hard as one with a
    // single hit point. The shake below comes once per shot.
    for (size_t pellet = 0; pellet < impactPoints.size(); ++pellet) {
        ApplyModelRecoilForce(GetPlayer()->Aim.Active() ? model.AimShootForce : model.ShootForce, strength);
        ApplyCamRecoilForce(camera.ShootForce, AimFactor());
    }
    const player::CameraShakeSettings& shake = camera.ShootShake;
    if (!Math::Approximately(shake.PositionAmplitude, Math::Zero) ||
        !Math::Approximately(shake.RotationAmplitude, Math::Zero))
        GetPlayer()->CameraPhysics().DoShake(shake, 1);
}

void ProjectileWeaponRecoil::ApplyModelRecoilForce(const player::RecoilForce& force, float multiplier) const {
    EquipmentPhysicsHandler& physics = *m_Weapon->EHandler().EPhysicsHandler();
    physics.ApplyPositionRecoil(force.PositionForce() * multiplier, 1);
    physics.ApplyRotationRecoil(force.RotationForce() * multiplier, 1);
}

void ProjectileWeaponRecoil::ApplyCamRecoilForce(const player::RecoilForce& force, float multiplier) const {
    GetPlayer()->CameraPhysics().AddPositionForce(force.PositionForce() * multiplier, force.Distribution);
    GetPlayer()->CameraPhysics().AddRotationForce(force.RotationForce() * multiplier, force.Distribution);
}

void ProjectileWeaponRecoil::StartRecoil() {
    m_RecoilStartTime = Time::Now();
    m_AdditiveRecoilActive = true;
    m_RecoilControlActive = false;
    // What an earlier burst left to undo is dropped, so the control gives back only the pattern of
    // this one.
    m_RecoilToAdd = {};
    m_RecoilControlRoutine.Stop();
}

void ProjectileWeaponRecoil::StopRecoil() {
    m_AdditiveRecoilActive = false;
    // At most one delayed control may be pending, so the earlier one is stopped before its handle
    // is overwritten.
    m_RecoilControlRoutine.Stop();
    m_RecoilControlRoutine = StartRoutine(RecoilControlRoutine());
}

Routine ProjectileWeaponRecoil::RecoilControlRoutine() {
    const auto& settings = m_RecoilInfo->CameraRecoil;
    co_await Seconds(settings.RecoilControlDelay);
    // Firing may have begun again during the delay, and the pattern then has the camera.
    if (m_Weapon->EHandler().UsingItem.Active()) co_return;
    m_RecoilControlActive = true;
    // Kept as the whole against which ControlRecoil measures its progress.
    m_RecoilToAddStart = m_RecoilToAdd;
    const float factor = Math::Max(1 - 1 / (settings.RecoilControlSpeedMod * (Time::Now() - m_RecoilStartTime)), 1);
    // The x axis alone sets the speed, within the configured range; RemoveRecoil then shrinks both
    // axes by the same share.
    m_RecoilFrameRemove =
        Math::Clamp(m_RecoilToAdd.x * factor, settings.RecoilControlSpeedRange.x, settings.RecoilControlSpeedRange.y);
}

void ProjectileWeaponRecoil::FollowPattern(PlayerCamera& camera) {
    const auto& settings = m_RecoilInfo->CameraRecoil;
    const int lastEntry = static_cast<int>(settings.RecoilPattern.size()) - 1;
    // The first shot takes entry 0. With 5 entries, the fifth shot and those after it take entry
    // 4, and a count of 0 still gives entry 0.
    const Vector2 entry =
        settings.RecoilPattern[Math::Clamp(m_Weapon->EHandler().ContinuouslyUsedTimes() - 1, 0, lastEntry)];
    // Entries are turns per second, since the frame time scales them.
    const Vector2 move = entry * settings.RecoilPatternMultiplier * AimFactor() * Time::Delta();
    camera.MoveCamera(move.x, move.y);
    m_RecoilToAdd -= move;
    Credit(m_RecoilToAdd, -camera.LastMovement);
}

void ProjectileWeaponRecoil::ControlRecoil(PlayerCamera& camera) {
    Credit(m_RecoilToAdd, camera.LastMovement);
    const Vector2 before = m_RecoilToAdd;
    // With 8 to undo at the start and 6 left, progress is 0.25. A start of 0 would divide by zero,
    // so it counts as no progress.
    const float progress = m_RecoilToAddStart.x == 0 ? 0 : Math::Clamp01(1 - before.x / m_RecoilToAddStart.x);
    const float speed = m_RecoilInfo->CameraRecoil.RecoilControlCurve.Evaluate(progress) * m_RecoilFrameRemove;
    RemoveRecoil(m_RecoilToAdd, speed * Time::Delta());
    // The camera turns by just what was removed: a share of 0.1 takes 8 down to 7.2, and the look
    // angle gains 0.8.
    camera.SetLookAngles(camera.LookAngles() - (m_RecoilToAdd - before));
    // Taking a share each frame may never reach 0, so the control ends once the remainder is
    // shorter than about 0.39 degrees.
    if (Math::SqrLength(m_RecoilToAdd) < NEGLIGIBLE_RECOIL) m_RecoilControlActive = false;
}

} // namespace framework
