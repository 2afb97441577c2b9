#pragma once

#include "prelude.h"

namespace enemies {

/// Turns a transform towards each of some points in a loop, while something else moves it.
class Follower final : public Component {
public:
    void SetPoints(std::vector<Vector3> points);
    void SetMoving(bool isMoving);

private:
    void OnUpdate() override;
    bool IsFollowing() const { return _isMoving && !_points.empty(); }
    void GotoNextPoint();

    /// Degrees a second.
    float _turnSpeed = 150;
    Ref<Transform> _origin;
    std::vector<Vector3> _points;
    Vector3 _currentPoint = Math::Zero;
    size_t _nextPointNumber = 0;
    bool _isMoving = false;

    ENGINE_COMPONENT(Follower, (Component), (_turnSpeed, _origin, _points))
};

} // namespace enemies
