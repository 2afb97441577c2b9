/*
 * Drives a zombie along a list of route points. A routine runs each frame while the zombie is
 * active and not waiting, tests arrival through the stuck checker, raises the arrival events and
 * makes the next point current, which passes its position and rotation on as the target. The
 * zombie's waiting flag is shared state: stops at points and the end of the route set it, and that
 * pauses the routine. Construct must have run before points are added or OnStart is reached.
 */
#include "enemies/movement/zombie_follower.h"

#include "enemies/movement/zombie_follow_config.h"
#include "enemies/movement/zombie_stuck_checker.h"
#include "enemies/zombie/zombie.h"
#include "engine/physics/physics.h"
#include "game/slots/follow_point.h"

namespace enemies {
namespace {

constexpr float SPHERECAST_RADIUS = 0.25f;
constexpr float SIGHT_HEIGHT = 0.6f;

} // namespace

ENGINE_REGISTER(ZombieFollower)

FollowPointData ZombieFollower::PointData(game::FollowPoint& followPoint) {
    return {followPoint, followPoint.GetPointPosition(), followPoint.Rotation()};
}

void ZombieFollower::Construct(Zombie& zombie, ZombieStuckChecker& zombieStuckChecker, ZombieFollowConfig& config,
                               TargetMover& targetMover) {
    _zombie = zombie;
    _zombieStuckChecker = zombieStuckChecker;
    _defaultFollowConfig = _currentFollowConfig = config;
    _targetMover = targetMover;
}

bool ZombieFollower::CanMove() const { return !_points.empty() && !_zombie->IsWaiting() && _zombie->IsActive(); }

bool ZombieFollower::CanSeePoint(Vector3 point) const {
    const Vector3 origin = _zombie->CurrentPosition() + _zombie->Root().Up() * SIGHT_HEIGHT;
    // The sweep is level, so a point's height does not tilt it, while its length is the full
    // distance from the raised origin.
    const Ray ray{origin, Math::Normalized(Math::ProjectOnPlane(point - origin, Math::Up))};
    return !Physics::SphereCast(ray, SPHERECAST_RADIUS, Math::Distance(origin, point), _sightBlockers);
}

void ZombieFollower::AddPoints(std::span<const Ref<game::FollowPoint>> followPoints) {
    // An empty span has to leave here, since size() - 1 would wrap round and back() would have no
    // element.
    if (followPoints.empty()) return;
    for (const auto& point : followPoints.first(followPoints.size() - 1)) _points.push_back(PointData(*point));
    // Only the last point goes through AddPoint, so the walk restarts once, with the whole route
    // already in place.
    AddPoint(*followPoints.back());
}

void ZombieFollower::AddPoint(game::FollowPoint& followPoint) {
    _points.push_back(PointData(followPoint));
    _doCheckNextPoint = true;
    SetCurrentPoint(_points.front());
    StartFollowRoutine();
    if (!_currentFollowConfig->StopAtPoints()) _zombie->SetWaiting(!_zombie->IsActive());
}

void ZombieFollower::SetLastPoint(game::FollowPoint& followPoint) {
    const bool hadRoute = !_points.empty();
    // Compared before the pop, while the old last point is still there: a zombie heading for it is
    // redirected at once, and one further back keeps its current point.
    const bool becomesCurrent = !hadRoute || _currentPoint == _points.back();
    if (hadRoute) _points.pop_back();
    _points.push_back(PointData(followPoint));
    if (becomesCurrent) {
        SetCurrentPoint(_points.back());
        _doCheckNextPoint = true;
    }
    if (hadRoute) StartFollowRoutine();
}

void ZombieFollower::ResetPoints() {
    _points.clear();
    _nextPointNumber = 0;
    _zombieStuckChecker->SetCheckingActive(false);
}

void ZombieFollower::SetCurrentFollowConfig(ZombieFollowConfig& config) { _currentFollowConfig = config; }

void ZombieFollower::OnStart() {
    _zombie->Died.Add(this, &ZombieFollower::OnZombieDied);
    _zombie->Disabled.Add(this, &ZombieFollower::StopAllRoutines);
    _zombie->Reborn.Add(this, &ZombieFollower::OnZombieReborn);
    _zombie->Activated.Add(this, &ZombieFollower::OnZombieActivatedChanged);
    // What its spawner did to it before this frame went unheard.
    OnZombieActivatedChanged(*_zombie, _zombie->IsActive());
}

void ZombieFollower::OnEnable() {
    _nextPointNumber = NOT_STARTED;
    _doCheckNextPoint = true;
}

void ZombieFollower::OnDisable() {
    StopAllRoutines();
    _doCheckNextPoint = false;
    // Disabled before Construct, it has no mover or stuck checker to reset either.
    if (!_zombie) return;
    ResetTarget();
    ResetPoints();
}

void ZombieFollower::OnZombieActivatedChanged(Zombie& zombie, bool isActive) {
    if (!isActive) {
        StopAllRoutines();
        // Nothing checks its arrival any more, so walking on it would tread on its point for good.
        return zombie.Stop();
    }
    if (_points.empty()) return;
    // A zombie that had finished its route is about to walk again, and must arrive again.
    _doCheckNextPoint = true;
    StartFollowRoutine();
    if (!_currentFollowConfig->StopAtPoints()) return zombie.SetWaiting(false);
    // Left at -1, the index would choose a random stop instead of the first one, and HasNextPoint
    // would refuse it after the delay.
    _nextPointNumber = std::max(_nextPointNumber, 0);
    GotoNextPoint();
}

void ZombieFollower::OnZombieDied() {
    StopAllRoutines();
    _zombieStuckChecker->SetCheckingActive(false);
    // The ragdoll hangs from the root, which would otherwise go on turning under it.
    ResetTarget();
}

void ZombieFollower::StartFollowRoutine() {
    // One loop at a time, as two would both advance the route. The handle must test false once its
    // routine is stopped, or the walk could not resume.
    if (!_followRoutine) _followRoutine = StartRoutine(FollowRoutine());
}

Routine ZombieFollower::FollowRoutine() {
    while (true) {
        if (CanMove()) {
            UpdateFollowPoint();
            SmoothCorners();
        }
        co_await NextFrame();
    }
}

void ZombieFollower::UpdateFollowPoint() {
    if (!_doCheckNextPoint) return;
    if (_nextPointNumber == NOT_STARTED) {
        _nextPointNumber = 0;
        GotoNextPoint();
    }
    // Copied because a listener of PointAchieved may change the current point, and
    // LastPointAchieved must still name the one just reached.
    const Ref<game::FollowPoint> point = _currentPoint.FollowPoint;
    if (!point ||
        !_zombieStuckChecker->IsCloseToThePoint(_currentPoint.Position, _currentFollowConfig->PointRadius())) {
        return;
    }
    PointAchieved(*point);
    if (_currentPoint != _points.back()) return GotoNextPoint();
    // Both flags are set before the event, so a listener that adds a point from LastPointAchieved
    // has its restart kept and not overwritten.
    _doCheckNextPoint = false;
    _zombie->SetWaiting(true);
    LastPointAchieved(*point);
}

void ZombieFollower::SmoothCorners() {
    if (DoSmoothCorners() && HasNextPoint() && CanSeePoint(_points[_nextPointNumber].Position)) GotoNextPoint();
}

void ZombieFollower::GotoNextPoint() {
    if (!_currentFollowConfig->StopAtPoints()) return UpdateNextPoint();
    StartRoutine(DelayRoutine());
}

Routine ZombieFollower::DelayRoutine() {
    // Waiting makes CanMove false, so the loop does not count the same arrival again during the
    // stop.
    _zombie->SetWaiting(true);
    co_await Seconds(_nextPointNumber == 0 ? _currentFollowConfig->FirstStopDuration()
                                           : _currentFollowConfig->GetRandomStopDuration());
    _zombie->SetWaiting(false);
    UpdateNextPoint();
}

void ZombieFollower::UpdateNextPoint() {
    // The index ends one past the current point: with three points, taking the third leaves it at
    // 3, HasNextPoint turns false and the target stays.
    if (HasNextPoint()) SetCurrentPoint(_points[_nextPointNumber++]);
}

void ZombieFollower::SetCurrentPoint(const FollowPointData& point) {
    _currentPoint = point;
    SetTargetPosition(point.Position);
    SetTargetRotation(point.Rotation);
    _zombieStuckChecker->SetCheckingActive(true);
}

} // namespace enemies
