/*
 * Eases the camera root's local height to a crouch or prone offset and back. Starts and stops of
 * those activities reach OnControllerHeightChange, which replaces the running routine; the new one
 * sets out from the current offset, so a change halfway does not jump.
 */
#include "framework/camera/root_height_handler.h"

namespace framework {

ENGINE_REGISTER(RootHeightHandler)

void RootHeightHandler::OnControllerHeightChange(const HeightChangeState* state) {
    if (state) {
        // When one state directly replaces another, just the difference of their durations is
        // used: prone at 0.5 s after crouch at 0.3 s takes 0.2 s.
        const float alreadyEased = m_CurrentState ? m_CurrentState->Easing.Duration : 0;
        m_HeightEaser = {state->Easing.Function, std::abs(state->Easing.Duration - alreadyEased)};
    }
    m_CurrentState = state;
    // Routines share m_HeightEaser and m_CurrentOffsetOnY, so the old one must end before the next
    // starts.
    StopAllRoutines();
    StartRoutine(SetOffsetRoutine(state ? state->CameraOffset : 0));
}

void RootHeightHandler::OnStart() {
    m_InitialHeight = GetTransform().LocalPosition().y;
    if (!GetPlayer()) return;
    Follow(GetPlayer()->Crouch, m_CrouchState);
    Follow(GetPlayer()->Prone, m_ProneState);
}

void RootHeightHandler::Follow(Activity<>& activity, const HeightChangeState& state) {
    // The state's address is kept in the listener and later in m_CurrentState, so it must live as
    // long as this component; OnStart passes members.
    activity.AddStartListener(this, [this, &state] { OnControllerHeightChange(&state); });
    activity.AddStopListener(this, [this] { OnControllerHeightChange(nullptr); });
}

Routine RootHeightHandler::SetOffsetRoutine(float target) {
    const float start = m_CurrentOffsetOnY;
    m_HeightEaser.Reset();
    while (m_HeightEaser.InterpolatedValue() < 1) {
        m_CurrentOffsetOnY = Math::Lerp(start, target, m_HeightEaser.Update(Time::Delta()));
        GetTransform().SetLocalPosition({0, m_InitialHeight + m_CurrentOffsetOnY, 0});
        co_await NextFrame();
    }
}

} // namespace framework
