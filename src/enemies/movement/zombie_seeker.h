#pragma once

#include "prelude.h"

namespace engine {
class Seeker;
struct Path;
} // namespace engine

namespace foundation {
class PathFinderManager;
} // namespace foundation

namespace enemies {

class Zombie;
class ZombieStuckChecker;

/// Finds a path to a target, hands out its points one by one, and plans anew as the zombie moves.
class ZombieSeeker final : public Component {
public:
    Event<Vector3> PointChanged;

    void Construct(Zombie& zombie, ZombieStuckChecker& zombieStuckChecker,
                   foundation::PathFinderManager& pathFinderManager);
    void Validate() const override;

    bool CanMove() const;
    /// Before the ground is scanned, the request waits for the scan.
    void SetTarget(Vector3 targetPosition);
    void ResetTarget() { _isTargetSet = false; }
    void RecalculateRoute();

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// A target, and ground scanned to find the way over.
    bool CanStartPath() const;
    void StartPath();
    void OnPathScanned() { StartPath(); }
    void OnPathComplete(const Path& path);
    void GoToNextPathPoint();
    void ArmLater() { _armTimes.push_back(Time::Now() + _checkPathDistanceInterval); }
    void ArmIfDue();
    void UpdateLastPosition();
    void UpdateLastDirection();
    void CheckShiftPosition();
    void CheckShiftRotation();
    void CheckCurrentPointAchieve();

    float _pathPointRadius = 0.5f;
    float _maxShiftThreshold = 0.5f;
    float _checkPathDistanceInterval = 1;

    Ref<Zombie> _zombie;
    Ref<ZombieStuckChecker> _zombieStuckChecker;
    Ref<foundation::PathFinderManager> _pathFinderManager;
    Ref<Seeker> _seeker;
    Vector3 _targetPosition = Math::Zero;
    bool _isTargetSet = false;

    std::vector<Vector3> _currentPath;
    /// Of the point to take next.
    size_t _currentPathIndex = 0;
    Vector3 _currentPoint = Math::Zero;
    bool _doCheckNextPoint = true;
    /// A path that arrives while the zombie waits is begun when it walks again.
    bool _isPathBegun = true;

    /// When the checks that plan anew will be armed, soonest first. Routines would allocate on every step of a walk.
    std::vector<float> _armTimes;
    bool _doCheckPathDistance = false;
    Vector3 _lastPosition = Math::Zero;
    Vector3 _lastDirection = Math::Forward;

    ENGINE_COMPONENT(ZombieSeeker, (Component), (_pathPointRadius, _maxShiftThreshold, _checkPathDistanceInterval))
};

} // namespace enemies
