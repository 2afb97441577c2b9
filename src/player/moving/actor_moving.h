#pragma once

#include "prelude.h"

namespace foundation {
class SceneRoutinesRunner;
} // namespace foundation

namespace player {

class ArmsActorView;

/// Slides the actor to a point in a given time.
class ActorMoving final : public Object {
public:
    ActorMoving(ArmsActorView& armsActorView, foundation::SceneRoutinesRunner& routinesRunner);

    bool IsRunning() const { return _isRunning; }
    Vector3 Position() const;

    /// Replaces a move that is under way. Without a duration it arrives, and calls back, at once.
    void Move(Vector3 target, float duration, Callback<> callback = {});
    void Teleport(Vector3 target);

private:
    Routine MovingRoutine(Vector3 target, float duration, Callback<> callback);

    ArmsActorView& _armsActorView;
    foundation::SceneRoutinesRunner& _routinesRunner;
    RoutineHandle _movingRoutine;
    bool _isRunning = false;
};

} // namespace player
