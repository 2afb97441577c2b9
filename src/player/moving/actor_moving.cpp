#include "player/moving/actor_moving.h"

#include "foundation/routines/routines_runner.h"
#include "player/actor/arms_actor_view.h"

namespace player {

ActorMoving::ActorMoving(ArmsActorView& armsActorView, foundation::SceneRoutinesRunner& routinesRunner)
    : _armsActorView(armsActorView), _routinesRunner(routinesRunner) {}

Vector3 ActorMoving::Position() const { return _armsActorView.Position(); }

void ActorMoving::Move(Vector3 target, float duration, Callback<> callback) {
    _movingRoutine.Stop();
    if (Math::Approximately(duration, 0)) return Arrive(target, callback);

    // The old leg may not have had its step in this frame yet; without it the walk would stall at every corner.
    const Vector3 start = _leg ? _leg->Position() : Position();
    _leg = Leg{start, target, Time::Now(), duration};
    _movingRoutine = _routinesRunner.StartRoutine(MovingRoutine(std::move(callback)));
}

void ActorMoving::Teleport(Vector3 target) { _armsActorView.ChangePosition(target); }

Routine ActorMoving::MovingRoutine(Callback<> callback) {
    while (_leg->Progress() < 1) {
        Teleport(_leg->Position());
        co_await NextFrame();
    }
    Arrive(_leg->target, callback);
}

void ActorMoving::Arrive(Vector3 target, const Callback<>& callback) {
    Teleport(target);
    _leg.reset();
    callback();
}

} // namespace player
