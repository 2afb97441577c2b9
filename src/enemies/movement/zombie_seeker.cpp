#include "enemies/movement/zombie_seeker.h"

#include "enemies/movement/zombie_stuck_checker.h"
#include "enemies/zombie/zombie.h"
#include "engine/paths/seeker.h"
#include "foundation/paths/path_finder_manager.h"

namespace enemies {
namespace {

constexpr float MAX_TURN_PER_FRAME = 5;
constexpr size_t EXPECTED_POINTS = 32;
/// The stuck check may widen it fivefold, and a zombie that cuts a corner by more than a metre walks into the wall.
constexpr float LARGEST_POINT_RADIUS = 0.2f;

} // namespace

ENGINE_REGISTER(ZombieSeeker)

void ZombieSeeker::Construct(Zombie& zombie, ZombieStuckChecker& zombieStuckChecker,
                             foundation::PathFinderManager& pathFinderManager) {
    _zombie = zombie;
    _zombieStuckChecker = zombieStuckChecker;
    _pathFinderManager = pathFinderManager;
    // Heard from injection on, not only from the first frame: a zombie given its target before the scan, whose scan
    // ends before its first frame, would otherwise never ask for its path and stand for good.
    pathFinderManager.ScanCompleted.Add(this, &ZombieSeeker::OnPathScanned);
}

void ZombieSeeker::Validate() const {
    Require(GetComponent<Seeker>(), "a Seeker must sit on the same object");
    Require(_pathPointRadius <= LARGEST_POINT_RADIUS, "with a path point radius above 0.2 zombies stick on corners");
}

bool ZombieSeeker::CanMove() const { return !_currentPath.empty() && _isTargetSet && !_zombie->IsWaiting(); }

void ZombieSeeker::SetTarget(Vector3 targetPosition) {
    _targetPosition = targetPosition;
    _isTargetSet = true;
    RecalculateRoute();
}

void ZombieSeeker::RecalculateRoute() {
    _doCheckPathDistance = false;
    StartPath();
}

void ZombieSeeker::OnCreate() {
    _currentPath.reserve(EXPECTED_POINTS);
    _armTimes.reserve(EXPECTED_POINTS);
    _seeker = GetComponent<Seeker>();
    _seeker->PathCompleted.Add(this, &ZombieSeeker::OnPathComplete);
}

void ZombieSeeker::OnDisable() {
    _isTargetSet = false;
    _doCheckPathDistance = false;
    // The path of a past life goes with it: the next life would otherwise walk it until its own path came.
    _currentPath.clear();
    _armTimes.clear();
}

void ZombieSeeker::OnUpdate() {
    ArmIfDue();
    if (!CanMove()) return;
    if (!_isPathBegun) GoToNextPathPoint();
    CheckShiftPosition();
    CheckShiftRotation();
    CheckCurrentPointAchieve();
}

bool ZombieSeeker::CanStartPath() const { return _isTargetSet && _pathFinderManager->IsScanned(); }

void ZombieSeeker::StartPath() {
    if (!CanStartPath()) return;
    _seeker->StartPath(_zombie->CurrentPosition(), _targetPosition);
    ArmLater();
}

void ZombieSeeker::OnPathComplete(const Path& path) {
    if (path.HasError()) return Log::Write(ELogLevel::Info, path.error);
    if (path.points.empty()) return Log::Write(ELogLevel::Info, "The path has no points");
    _currentPath = path.points;
    // A path of its start alone, as when the zombie already stands at its target, has no second point to read.
    _currentPathIndex = std::min<size_t>(1, _currentPath.size() - 1);
    _isPathBegun = false;
    GoToNextPathPoint();
}

void ZombieSeeker::GoToNextPathPoint() {
    if (!CanMove()) return;
    _isPathBegun = true;
    _doCheckPathDistance = false;
    _currentPoint = _currentPath[_currentPathIndex];
    PointChanged(_currentPoint);
    _doCheckNextPoint = _currentPathIndex + 1 < _currentPath.size();
    if (_doCheckNextPoint) ++_currentPathIndex;
    ArmLater();
}

void ZombieSeeker::ArmIfDue() {
    if (_armTimes.empty() || Time::Now() < _armTimes.front()) return;
    std::erase_if(_armTimes, [](float time) { return Time::Now() >= time; });
    UpdateLastPosition();
    UpdateLastDirection();
    _doCheckPathDistance = true;
}

void ZombieSeeker::UpdateLastPosition() { _lastPosition = _zombie->CurrentPosition(); }
void ZombieSeeker::UpdateLastDirection() { _lastDirection = GetTransform().Forward(); }

void ZombieSeeker::CheckShiftPosition() {
    if (!_doCheckPathDistance) return;
    if (Math::Distance(_zombie->CurrentPosition(), _lastPosition) > _maxShiftThreshold) RecalculateRoute();
}

void ZombieSeeker::CheckShiftRotation() {
    if (!_doCheckPathDistance) return;
    const Vector3 forward = GetTransform().Forward();
    if (Math::Angle(forward, std::exchange(_lastDirection, forward)) > MAX_TURN_PER_FRAME) RecalculateRoute();
}

void ZombieSeeker::CheckCurrentPointAchieve() {
    if (_doCheckNextPoint && _zombieStuckChecker->IsCloseToThePoint(_currentPoint, _pathPointRadius)) {
        GoToNextPathPoint();
    }
}

} // namespace enemies
