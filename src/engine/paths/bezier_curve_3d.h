#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace engine {

/// A key point of a BezierCurve3D. Its handles move and turn with its object.
class BezierPoint3D : public Component {
public:
    Vector3 Position() const;
    Vector3 HandleIn() const;
    Vector3 HandleOut() const;

private:
    /// In the object's own space: by default the curve passes through along z.
    Vector3 _handleIn{0, 0, -1};
    Vector3 _handleOut{0, 0, 1};

    ENGINE_COMPONENT(BezierPoint3D, (Component), (_handleIn, _handleOut))
};

/// A curve through key points, wherever they are now. Time runs from 0 to 1, evenly along its length.
class BezierCurve3D : public Component {
public:
    /// Those of `_keyPoints`, or else the descendants that are key points.
    const std::vector<Ref<BezierPoint3D>>& KeyPoints() const { return _keyPoints; }

    Vector3 GetPoint(float time) const { return Evaluate(time).origin; }
    /// Looks along the curve.
    Quaternion GetRotation(float time, Vector3 up = Math::Up) const;
    float GetApproximateLength() const;

private:
    void OnCreate() override;
    /// The point and the tangent.
    Ray Evaluate(float time) const;

    std::vector<Ref<BezierPoint3D>> _keyPoints;

    ENGINE_COMPONENT(BezierCurve3D, (Component), (_keyPoints))
};

} // namespace engine
