#pragma once

#include <span>

#include "enemies/movement/target_mover.h"

namespace game {
class FollowPoint;
} // namespace game

namespace enemies {

class Zombie;
class ZombieFollowConfig;
class ZombieStuckChecker;

/// One point of a route. A point with a random zone is rolled once, when the record is made.
struct FollowPointData {
    Ref<game::FollowPoint> FollowPoint;
    Vector3 Position = Math::Zero;
    Quaternion Rotation = Math::Identity;

    bool Equals(const FollowPointData& other) const { return FollowPoint.Get() == other.FollowPoint.Get(); }
    bool operator==(const FollowPointData& other) const {
        return Equals(other) && Position == other.Position && Rotation == other.Rotation;
    }
};

/// Walks a zombie along its route, point by point, in straight lines.
class ZombieFollower : public Component {
public:
    Event<game::FollowPoint&> PointAchieved;
    Event<game::FollowPoint&> LastPointAchieved;

    static FollowPointData PointData(game::FollowPoint& followPoint);

    void Construct(Zombie& zombie, ZombieStuckChecker& zombieStuckChecker, ZombieFollowConfig& config,
                   TargetMover& targetMover);

    bool CanMove() const;
    bool DoSmoothCorners() const { return _points.size() < 2; }
    bool CanSeePoint(Vector3 point) const;

    void AddPoints(std::span<const Ref<game::FollowPoint>> followPoints);
    /// Also sends the zombie back to the first point of its route.
    void AddPoint(game::FollowPoint& followPoint);
    void SetLastPoint(game::FollowPoint& followPoint);
    void ResetPoints();

    /// Holds until the next rebirth.
    void SetCurrentFollowConfig(ZombieFollowConfig& config);
    void SetTargetRotation(Quaternion rotation) { _targetMover->SetTargetRotation(rotation); }
    void SetMode(TargetMover::Mode mode) { _targetMover->SetMode(mode); }
    void ResetTarget() { _targetMover->ResetTarget(); }

protected:
    /// Listens to the zombie from here on.
    void OnStart() override;
    virtual void SetTargetPosition(Vector3 position) { _targetMover->SetTargetPosition(position); }

private:
    static constexpr int NOT_STARTED = -1;

    void OnCreate() override { _sightBlockers = LayerMask::Of({"Surfaces", "Door"}); }
    void OnEnable() override;
    void OnDisable() override;
    void OnZombieActivatedChanged(Zombie& zombie, bool isActive);
    void OnZombieDied();
    void OnZombieReborn() { _currentFollowConfig = _defaultFollowConfig; }

    void StartFollowRoutine();
    Routine FollowRoutine();
    void UpdateFollowPoint();
    void SmoothCorners();
    void GotoNextPoint();
    Routine DelayRoutine();
    void UpdateNextPoint();
    bool HasNextPoint() const { return _nextPointNumber >= 0 && _nextPointNumber < std::ssize(_points); }
    void SetCurrentPoint(const FollowPointData& point);

    Ref<Zombie> _zombie;
    Ref<ZombieStuckChecker> _zombieStuckChecker;
    Ref<ZombieFollowConfig> _defaultFollowConfig;
    Ref<ZombieFollowConfig> _currentFollowConfig;
    Ref<TargetMover> _targetMover;
    std::vector<FollowPointData> _points;
    FollowPointData _currentPoint;
    int _nextPointNumber = NOT_STARTED;
    /// False from the arrival at the last point until another becomes current.
    bool _doCheckNextPoint = true;
    RoutineHandle _followRoutine;
    /// Walls and doors, looked up once.
    LayerMask _sightBlockers;

    ENGINE_COMPONENT(ZombieFollower, (Component), ())
};

} // namespace enemies
