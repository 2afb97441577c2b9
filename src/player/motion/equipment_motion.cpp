/*
 * Moves a held item with four springs: two follow the current motion state and two add recoil.
 * TrySetState swaps the state, retunes the first pair and kicks it. Each physics step then gathers
 * offset, bob, sway and noise into one force, pushes it on that pair and steps all four; each
 * frame shows them. Nothing is stepped or shown without physics info, and a step needs UpdateState
 * to leave a current state set.
 */
#include "player/motion/equipment_motion.h"

namespace player {
namespace {

constexpr float RECOIL_LERP_SPEED = 25;
constexpr float BOB_POSITION_UNIT = 1e-5f;
/// Kicks into and out of aiming are this much softer.
constexpr float AIM_KICK_FACTOR = 0.15f;

} // namespace

void EquipmentMotion::AdjustRecoilSprings(const SpringSettings& settings) {
    _posRecoilSpring.Adjust(settings.Position);
    _rotRecoilSpring.Adjust(settings.Rotation);
}

void EquipmentMotion::TrySetState(const EquipmentMotionState& state) {
    if (&state == _currentState) return;
    const auto factorFor = [this](const EquipmentMotionState* other) {
        // An exit force of 10 becomes 1.5 on the way into aiming; a null previous state gives the
        // full 1.
        return other == &_physicsInfo->AimState ? AIM_KICK_FACTOR : 1.0f;
    };
    // There is no exit kick when the state is left during its entry offset. The null test comes
    // first because IsInEntryOffset reads the state.
    if (_currentState && !IsInEntryOffset() && KicksOnLeavingFor(state)) {
        _rotationSpring.AddForce(_currentState->ExitForce * factorFor(&state));
        _positionSpring.AddForce(_currentState->PosExitForce * factorFor(&state));
    }
    const EquipmentMotionState* previous = std::exchange(_currentState, &state);
    ReadjustSprings();
    _changeToDefaultOffestTime = Time::Now() + state.EntryOffset.EntryOffsetDuration;
    _lerpedOffset = 0;
    _rotationSpring.AddForce(state.EnterForce * factorFor(previous));
    _positionSpring.AddForce(state.PosEnterForce * factorFor(previous));
}

void EquipmentMotion::ReadjustSprings() {
    if (!_currentState) return;
    _positionSpring.Adjust(_currentState->SpringSettings.Position);
    _rotationSpring.Adjust(_currentState->SpringSettings.Rotation);
}

// The new springs lose any earlier tuning: ReadjustSprings gives it back to the state pair,
// AdjustRecoilSprings to the recoil pair.
void EquipmentMotion::CreateSprings(Transform& pivot, const SpringControlInfo& control) {
    _control = control;
    _positionSpring = {Spring::Type::OverrideLocalPosition, &pivot, Math::Zero, control.SpringLerpSpeed};
    _rotationSpring = {Spring::Type::OverrideLocalRotation, &pivot, Math::Zero, control.SpringLerpSpeed};
    _posRecoilSpring = {Spring::Type::AddToLocalPosition, &pivot, Math::Zero, RECOIL_LERP_SPEED};
    _rotRecoilSpring = {Spring::Type::AddToLocalRotation, &pivot, Math::Zero, RECOIL_LERP_SPEED};
}

void EquipmentMotion::StepSprings() {
    if (!_physicsInfo) return;
    _stateForce = {};
    UpdateState();
    UpdateOffset();
    UpdateBob();
    UpdateSway();
    UpdateNoise();
    (_stateForce * _control.SpringForceMultiplier).Push(_positionSpring, _rotationSpring);
    for (Spring* spring : Springs()) spring->PhysicsStep();
}

void EquipmentMotion::ShowSprings() {
    if (!_physicsInfo) return;
    for (Spring* spring : Springs()) spring->FrameStep();
}

void EquipmentMotion::ApplyBaseOffset(Transform& root) const {
    if (!_physicsInfo) return;
    const auto& [positionOffset, rotationOffset] = _physicsInfo->GeneralSettings;
    // Starts from the stored rest pose, not the present one, so repeated calls do not add up.
    root.SetLocalPose(_originalRootPose.position + positionOffset,
                      Math::Euler(Math::EulerAngles(_originalRootPose.rotation) + rotationOffset));
}

void EquipmentMotion::ApplyBob(float phase) {
    _stateForce += _currentState->Bob.Force(phase, _control, BOB_POSITION_UNIT);
}

bool EquipmentMotion::IsInEntryOffset() const {
    return _currentState->EntryOffset.Enabled && Time::Now() < _changeToDefaultOffestTime;
}

void EquipmentMotion::UpdateOffset() {
    if (!_currentState->Offset.Enabled || !HoldsOffset()) return;
    const EquipmentMotionState::EntryOffsetModule& entry = _currentState->EntryOffset;
    const EquipmentMotionState::OffsetModule& offset = IsInEntryOffset() ? entry.Offset : _currentState->Offset;
    float weight = 1;
    // After the entry offset the ordinary one fades in from 0: with speed 4 and a delta of 0.02 s
    // the factor is 0.08, so the weight goes 0.08, 0.1536 and on towards 1. Without an entry
    // offset it is 1 at once.
    if (entry.Enabled && !IsInEntryOffset())
        weight = _lerpedOffset = Math::Lerp(_lerpedOffset, 1, Time::Delta() * entry.LerpToOffsetSpeed);
    _stateForce += offset.Force() * weight;
}

void EquipmentMotion::UpdateNoise() {
    const EquipmentMotionState::NoiseModule& noise = _currentState->Noise;
    if (noise.Enabled) _stateForce += noise.Force(noise.Sample());
}

} // namespace player
