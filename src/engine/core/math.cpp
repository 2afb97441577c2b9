#include "engine/core/math.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <cstdint>

namespace engine {
namespace {

/// Vectors shorter than this have no usable direction.
constexpr float TINY_LENGTH = 1e-5f;

float ToLinear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

template <class T>
T NormalizedOrZero(T vector) {
    const float length = glm::length(vector);
    return length > TINY_LENGTH ? vector / length : T(0);
}

template <class T>
T Shortened(T vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

/// The axis of the shortest turn between two directions; any perpendicular will do when they are parallel.
Vector3 TurnAxis(Vector3 from, Vector3 to) {
    from = Math::Normalized(from);
    const Vector3 axis = Math::Normalized(Math::Cross(from, Math::Normalized(to)));
    if (axis != Math::Zero) return axis;
    return Math::Normalized(Math::ProjectOnPlane(std::abs(from.y) < 0.9f ? Math::Up : Math::Right, from));
}

/// The height at `offset` of a slope whose direction is fixed for each lattice point.
float LatticeSlope(std::uint32_t x, std::uint32_t y, Vector2 offset) {
    constexpr float DIAGONAL = 0.70710678f;
    constexpr Vector2 SLOPES[] = {{1, 0},  {DIAGONAL, DIAGONAL},   {0, 1},  {-DIAGONAL, DIAGONAL},
                                  {-1, 0}, {-DIAGONAL, -DIAGONAL}, {0, -1}, {DIAGONAL, -DIAGONAL}};
    std::uint32_t hash = x * 0x9E3779B1u + y * 0x85EBCA77u + 0x27D4EB2Fu;
    hash = (hash ^ (hash >> 15)) * 0xC2B2AE3Du;
    return Math::Dot(SLOPES[hash >> 29], offset);
}

} // namespace

Vector4 Color::Linear() const { return {ToLinear(r), ToLinear(g), ToLinear(b), a}; }

bool Rect::Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

bool Rect::Overlaps(const Rect& other) const {
    return other.x < x + width && x < other.x + other.width && other.y < y + height && y < other.y + other.height;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vector2 min = glm::max(Min(), other.Min());
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const { return glm::clamp(point, Min(), Max()); }

void Bounds::Encapsulate(Vector3 point) { Encapsulate(Bounds{point, Math::Zero}); }

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    const Vector4 reach =
        glm::abs(matrix[0]) * extents.x + glm::abs(matrix[1]) * extents.y + glm::abs(matrix[2]) * extents.z;
    return {Math::MultiplyPoint(matrix, center), Vector3(reach)};
}

namespace Math {

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

bool Approximately(float a, float b) {
    return std::abs(a - b) < Max(1e-6f * Max(std::abs(a), std::abs(b)), Epsilon * 8);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float Perlin(float x, float y) {
    const Vector2 within = glm::fract(Vector2{x, y});
    const Vector2 blend = within * within * within * (within * (within * 6.0f - 15.0f) + 10.0f);
    const auto left = static_cast<std::uint32_t>(FloorToInt(x));
    const auto bottom = static_cast<std::uint32_t>(FloorToInt(y));
    const auto row = [&](std::uint32_t up) {
        const Vector2 offset{within.x, within.y - static_cast<float>(up)};
        return LerpUnclamped(LatticeSlope(left, bottom + up, offset),
                             LatticeSlope(left + 1, bottom + up, offset - Vector2{1, 0}), blend.x);
    };
    return 0.5f + 0.7071f * LerpUnclamped(row(0), row(1), blend.y);
}

float DeltaAngle(float from, float to) {
    const float turn = std::remainder(to - from, 360.0f);
    return turn == -180 ? 180 : turn;
}

Vector2 Normalized(Vector2 vector) { return NormalizedOrZero(vector); }
Vector3 Normalized(Vector3 vector) { return NormalizedOrZero(vector); }
Vector2 ClampLength(Vector2 vector, float maxLength) { return Shortened(vector, maxLength); }
Vector3 ClampLength(Vector3 vector, float maxLength) { return Shortened(vector, maxLength); }
bool Approximately(Vector2 a, Vector2 b) { return Distance(a, b) < TINY_LENGTH; }
bool Approximately(Vector3 a, Vector3 b) { return Distance(a, b) < TINY_LENGTH; }
bool IsFinite(Vector3 vector) { return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z); }

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const float distance = Distance(current, target);
    return distance == 0 || distance <= maxDistance ? target : current + (target - current) / distance * maxDistance;
}

Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees) {
    return AngleAxis(Min(Angle(current, target), maxDegrees), TurnAxis(current, target)) * current;
}

float Angle(Vector2 from, Vector2 to) { return Angle(Vector3(from, 0), Vector3(to, 0)); }

float Angle(Vector3 from, Vector3 to) {
    if (from == Zero || to == Zero) return 0;
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * Rad2Deg;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Vector3 Project(Vector3 vector, Vector3 onto) {
    const Vector3 direction = Normalized(onto);
    return direction * Dot(vector, direction);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) { return vector - Project(vector, normal); }

Quaternion Euler(Vector3 degrees) {
    const Vector3 radians = degrees * Deg2Rad;
    return glm::angleAxis(radians.y, Up) * glm::angleAxis(radians.x, Right) * glm::angleAxis(radians.z, Forward);
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    // Looking straight up or down, yaw and roll turn about the same axis: report it all as yaw.
    const bool vertical = level < 1e-5;
    const glm::dvec3 radians{std::atan2(-axes[2].y, level),
                             vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z),
                             vertical ? 0 : std::atan2(axes[0].y, axes[1].y)};
    // Rounding must not turn an angle of zero into 359.9999.
    const auto wrap = [](float degrees) { return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360); };
    const Vector3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Zero ? Identity : glm::angleAxis(degrees * Deg2Rad, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    const Vector3 right = Normalized(Cross(Normalized(up), forward));
    if (right == Zero) return FromToRotation(Forward, forward);
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) { return AngleAxis(Angle(from, to), TurnAxis(from, to)); }

Quaternion Normalized(Quaternion rotation) { return glm::normalize(rotation); }

float Angle(Quaternion from, Quaternion to) {
    const Quaternion turn = Inverse(from) * to;
    return 2 * std::atan2(Length(Vector3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * Rad2Deg;
}

bool Approximately(Quaternion a, Quaternion b) { return std::abs(Dot(a, b)) > 1 - 1e-6f; }

bool IsFinite(Quaternion rotation) { return std::isfinite(Dot(rotation, rotation)); }

Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t) {
    return Normalized(from * (1 - t) + to * (t * Sign(Dot(from, to))));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) { return Normalized(glm::slerp(from, to, t)); }

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
    const float angle = Angle(current, target);
    return angle == 0 || angle <= maxDegrees ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

void Decompose(const Matrix4& matrix, Vector3& position, Quaternion& rotation, Vector3& scale) {
    const glm::mat3 axes(matrix);
    position = Vector3(matrix[3]);
    rotation = LookRotation(axes[2], axes[1]);
    scale = {Length(axes[0]) * Sign(glm::determinant(axes)), Length(axes[1]), Length(axes[2])};
}

Matrix4 Inverse(const Matrix4& matrix) { return glm::determinant(matrix) == 0 ? Matrix4(0) : glm::inverse(matrix); }

} // namespace Math
} // namespace engine
