#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>

#include <cmath>
#include <limits>
#include <type_traits>

// Space is left-handed, in metres: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
/// Identity by default. `a * b` applies b first; `rotation * vector` turns a vector.
using Quaternion = glm::quat;
/// Column-major; identity by default.
using Matrix4 = glm::mat4;

/// An sRGB colour with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color White, Black, Gray, Red, Green, Blue, Yellow, Clear;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// The same colour in linear light, as shaders want it.
    Vector4 Linear() const;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float scale) const { return {r * scale, g * scale, b * scale, a * scale}; }
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

/// An axis-aligned rectangle, from its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    /// Has no area when the two do not overlap.
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; the extents are half its size.
struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    Vector3 ClosestPoint(Vector3 point) const;
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// The smallest axis-aligned box round this one after the transform.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// A half line; the direction has length one.
struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A position and a rotation.
struct Pose {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
};

namespace Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float MaxFloat = std::numeric_limits<float>::max();
/// The smallest float above zero.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

inline constexpr Vector3 Zero{0, 0, 0};
inline constexpr Vector3 One{1, 1, 1};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};
inline constexpr Quaternion Identity{1, 0, 0, 0};

// Numbers

/// Unlike std::clamp this is defined for min > max: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}
template <class T>
constexpr T Min(T a, std::type_identity_t<T> b) {
    return b < a ? b : a;
}
template <class T>
constexpr T Max(T a, std::type_identity_t<T> b) {
    return a < b ? b : a;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
/// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }
/// Halves go to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
/// The conversions to int saturate, and give 0 for not-a-number.
int TruncateToInt(double value);
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }
bool Approximately(float a, float b);

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Clamped to [0, 1]; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// Wraps into [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);
/// Smooth noise in about [0, 1].
float Perlin(float x, float y);

// Angles

/// The shortest turn, in (-180, 180].
float DeltaAngle(float from, float to);

// Vectors

inline float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float SqrLength(Vector2 vector) { return Dot(vector, vector); }
inline float SqrLength(Vector3 vector) { return Dot(vector, vector); }
inline float Length(Vector2 vector) { return std::sqrt(SqrLength(vector)); }
inline float Length(Vector3 vector) { return std::sqrt(SqrLength(vector)); }
inline float Distance(Vector2 a, Vector2 b) { return Length(a - b); }
inline float Distance(Vector3 a, Vector3 b) { return Length(a - b); }
/// Zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector2 ClampLength(Vector2 vector, float maxLength);
Vector3 ClampLength(Vector3 vector, float maxLength);
bool Approximately(Vector2 a, Vector2 b);
bool Approximately(Vector3 a, Vector3 b);
bool IsFinite(Vector3 vector);

inline Vector2 LerpUnclamped(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
inline Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
inline Vector4 LerpUnclamped(Vector4 from, Vector4 to, float t) { return from + (to - from) * t; }
inline Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
inline Vector2 Lerp(Vector2 from, Vector2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vector3 Lerp(Vector3 from, Vector3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vector4 Lerp(Vector4 from, Vector4 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
/// Keeps the length of `current`.
Vector3 RotateTowards(Vector3 current, Vector3 target, float maxDegrees);

/// In [0, 180]; 0 when either vector is zero.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
/// Positive in the sense in which AngleAxis turns about `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
Vector3 Project(Vector3 vector, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);

// Rotations

/// Turns about z, then x, then y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
/// Each angle in [0, 360).
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Identity for a zero `forward`; the shortest turn when it is parallel to `up`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Up);
Quaternion FromToRotation(Vector3 from, Vector3 to);
inline Quaternion Inverse(Quaternion rotation) { return {rotation.w, -rotation.x, -rotation.y, -rotation.z}; }
inline float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
Quaternion Normalized(Quaternion rotation);
float Angle(Quaternion from, Quaternion to);
bool Approximately(Quaternion a, Quaternion b);
bool IsFinite(Quaternion rotation);
/// All four blends take the short way round.
Quaternion LerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
inline Quaternion Lerp(Quaternion from, Quaternion to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Quaternion Slerp(Quaternion from, Quaternion to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);

// Matrices

/// Scales, then rotates, then translates.
Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
/// Splits a matrix made by TRS; a mirror comes out as a negative x scale.
void Decompose(const Matrix4& matrix, Vector3& position, Quaternion& rotation, Vector3& scale);
/// All zero when the matrix has no inverse.
Matrix4 Inverse(const Matrix4& matrix);
inline Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector) {
    return Vector3(matrix[0]) * vector.x + Vector3(matrix[1]) * vector.y + Vector3(matrix[2]) * vector.z;
}
/// For affine matrices: there is no perspective divide.
inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) {
    return MultiplyVector(matrix, point) + Vector3(matrix[3]);
}

} // namespace Math
} // namespace engine
