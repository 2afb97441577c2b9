/*
 * Turns key points into a chain of cubic curves and walks them by distance. Each pair of
 * neighbouring key points forms a Span, cut into chords that are equal in time but not in length.
 * Evaluate first sums all chords through GetApproximateLength, then walks the same chords again to
 * find the one holding the wanted distance. Nothing is cached, so moved key points show at once
 * and each call pays for both walks.
 */
#include "engine/paths/bezier_curve_3d.h"

#include "engine/engine.h"

namespace engine {
namespace {

constexpr int CHORDS = 32;
constexpr float CHORD_TIME = 1.0f / CHORDS;

/// The part of a curve between two key points.
struct Span {
    Vector3 a, b, c, d;

    Span(const BezierPoint3D& from, const BezierPoint3D& to)
        : a(from.Position()), b(from.HandleOut()), c(to.HandleIn()), d(to.Position()) {}

    Vector3 Point(float t) const {
        const float u = 1 - t;
        return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
    }

    Vector3 Tangent(float t) const {
        // Where a handle has no length the curve has no direction at its very end.
        t = Math::Clamp(t, 1e-3f, 1 - 1e-3f);
        const float u = 1 - t;
        // The derivative's constant factor of 3 is left out, since only the direction is kept.
        return Math::Normalized((b - a) * (u * u) + (c - b) * (2 * u * t) + (d - c) * (t * t));
    }

    float ChordLength(int chord) const {
        const float t = static_cast<float>(chord) * CHORD_TIME;
        return Math::Distance(Point(t), Point(t + CHORD_TIME));
    }
};

} // namespace

ENGINE_REGISTER(BezierPoint3D)
ENGINE_REGISTER(BezierCurve3D)

Vector3 BezierPoint3D::Position() const { return GetTransform().Position(); }
Vector3 BezierPoint3D::HandleIn() const { return GetTransform().TransformPoint(_handleIn); }
Vector3 BezierPoint3D::HandleOut() const { return GetTransform().TransformPoint(_handleOut); }

void BezierCurve3D::OnCreate() {
    // Key points that were set by hand win; the search through the children runs only when there
    // are none.
    if (!_keyPoints.empty()) return;
    for (BezierPoint3D* point : GetObject().GetComponentsInChildren<BezierPoint3D>()) _keyPoints.push_back(point);
}

Quaternion BezierCurve3D::GetRotation(float time, Vector3 up) const {
    return Math::LookRotation(Evaluate(time).direction, up);
}

float BezierCurve3D::GetApproximateLength() const {
    float length = 0;
    for (std::size_t key = 1; key < _keyPoints.size(); ++key) {
        const Span span(*_keyPoints[key - 1], *_keyPoints[key]);
        for (int chord = 0; chord < CHORDS; ++chord) length += span.ChordLength(chord);
    }
    return length;
}

Ray BezierCurve3D::Evaluate(float time) const {
    // With no key points the curve is this object's own position and forward; with a single one,
    // that point's.
    const Transform& first = _keyPoints.empty() ? GetTransform() : _keyPoints.front()->GetTransform();
    Ray end{first.Position(), first.Forward()};
    float left = Math::Clamp01(time) * GetApproximateLength();
    for (std::size_t key = 1; key < _keyPoints.size(); ++key) {
        const Span span(*_keyPoints[key - 1], *_keyPoints[key]);
        for (int chord = 0; chord < CHORDS; ++chord) {
            const float length = span.ChordLength(chord);
            // A chord of no length is never entered, as `left` is not negative, so the division
            // below cannot be by zero.
            if (left < length) {
                // Halfway through chord 8 gives t = 8.5 / 32, about 0.27.
                const float t = (static_cast<float>(chord) + left / length) * CHORD_TIME;
                return {span.Point(t), span.Tangent(t)};
            }
            left -= length;
        }
        // Kept for when the walk runs off the last chord, as it does at time 1 or through
        // rounding.
        end = {span.d, span.Tangent(1)};
    }
    return end;
}

} // namespace engine
