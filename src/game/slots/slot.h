#pragma once

#include "prelude.h"

namespace enemies {
class Zombie;
}
namespace foundation {
class ZoneGizmo;
}

namespace game {

class FollowPoint;

/// A spot near the player from which one zombie attacks, or on which it waits for its turn.
class Slot final : public Component {
public:
    enum class ESlotPurpose { Waiting, Attacking };
    ENGINE_NESTED_ENUM(ESlotPurpose, Waiting, Attacking)
    /// Reserved while its zombie is on the way, Busy once it has arrived.
    enum class State { Empty, Reserved, Busy };

    Event<Slot&, State> StateChanged;

    static Color GetColor(State state);

    void Validate() const override;

    ESlotPurpose Purpose() const { return _currentPosition; }
    State CurrentState() const { return _currentState; }
    FollowPoint& GetFollowPoint() const { return *_followPoint; }
    Vector3 Position() const { return GetTransform().Position(); }
    float Radius() const;

    void SetZombie(enemies::Zombie& zombie);
    void ResetZombie();
    void SetCurrentsState(State state);

private:
    void OnCreate() override;
    void OnZombieSlotAchieved() { SetCurrentsState(State::Busy); }

    ESlotPurpose _currentPosition = ESlotPurpose::Waiting;
    Ref<FollowPoint> _followPoint;

    Ref<foundation::ZoneGizmo> _zone;
    State _currentState = State::Empty;
    Ref<enemies::Zombie> _zombie;

    ENGINE_COMPONENT(Slot, (Component), (_currentPosition, _followPoint))
};

} // namespace game
