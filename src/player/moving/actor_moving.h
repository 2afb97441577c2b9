#pragma once

#include "prelude.h"

#include <optional>

namespace foundation {
class SceneRoutinesRunner;
} // namespace foundation

namespace player {

class ArmsActorView;

/// Slides the actor to a point in a given time.
class ActorMoving final : public Object {
public:
    ActorMoving(ArmsActorView& armsActorView, foundation::SceneRoutinesRunner& routinesRunner);

    bool IsRunning() const { return _leg.has_value(); }
    Vector3 Position() const;

    /// Replaces a move that is under way. Without a duration it arrives, and calls back, at once.
    void Move(Vector3 target, float duration, Callback<> callback = {});
    void Teleport(Vector3 target);

private:
    struct Leg {
        Vector3 start;
        Vector3 target;
        float startTime;
        float duration;

        float Progress() const { return (Time::Now() - startTime) / duration; }
        Vector3 Position() const { return Math::Lerp(start, target, Progress()); }
    };

    Routine MovingRoutine(Callback<> callback);
    void Arrive(Vector3 target, const Callback<>& callback);

    ArmsActorView& _armsActorView;
    foundation::SceneRoutinesRunner& _routinesRunner;
    RoutineHandle _movingRoutine;
    std::optional<Leg> _leg;
};

} // namespace player
