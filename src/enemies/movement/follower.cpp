/*
 * Steers a transform round a loop of points by yaw alone: each update tests the distance to the
 * current point, moves on to the next one within 0.1, and turns by a limited angle.
 */
#include "enemies/movement/follower.h"

namespace enemies {
namespace {

constexpr float POINT_RADIUS = 0.1f;

} // namespace

ENGINE_REGISTER(Follower)

void Follower::SetPoints(std::vector<Vector3> points) {
    _points = std::move(points);
    if (_nextPointNumber >= _points.size()) _nextPointNumber = 0;
    GotoNextPoint();
}

void Follower::SetMoving(bool isMoving) {
    _isMoving = isMoving;
    GotoNextPoint();
}

void Follower::OnUpdate() {
    if (!IsFollowing()) return;
    if (Math::Distance(_origin->Position(), _currentPoint) <= POINT_RADIUS) GotoNextPoint();
    const Quaternion look = Math::LookRotation(_currentPoint - _origin->Position());
    Vector3 angles = _origin->EulerAngles();
    // Only the yaw of the limited turn is taken, so a point above or below does not tilt the
    // transform.
    angles.y = Math::EulerAngles(Math::RotateTowards(_origin->Rotation(), look, _turnSpeed * Time::Delta())).y;
    _origin->SetEulerAngles(angles);
}

void Follower::GotoNextPoint() {
    if (!IsFollowing()) return;
    _currentPoint = _points[_nextPointNumber];
    _nextPointNumber = (_nextPointNumber + 1) % _points.size();
}

} // namespace enemies
