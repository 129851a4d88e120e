#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward, in metres. Angles are degrees unless a name says otherwise.
namespace Ovyn {

// Vectors start as zero, quaternions and matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // constructed (w, x, y, z)
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr float kKmhPerMps = 3.6f;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Unlike std::clamp it is defined for crossed limits: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// 1 for zero.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// The quotient, or 0 where the divisor is 0.
constexpr float RatioOrZero(float dividend, float divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

/// `t` is held to 0..1.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

template <int N>
glm::vec<N, float> Lerp(const glm::vec<N, float>& from, const glm::vec<N, float>& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, held to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return Clamp01(RatioOrZero(value - from, to - from));
}

/// Halves go to the even neighbour; what no int can hold saturates, and NaN gives 0.
int RoundToInt(float value);
bool Approximately(float a, float b);
/// `value` wrapped into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
/// One step of a critically damped spring that takes about `smoothTime` seconds to arrive.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime);
/// Smooth gradient noise in about 0..1.
float Noise(float x, float y);

template <int N>
float Length(const glm::vec<N, float>& vector) {
    return glm::length(vector);
}

template <int N>
float LengthSquared(const glm::vec<N, float>& vector) {
    return glm::dot(vector, vector);
}

template <int N>
float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::distance(a, b);
}

template <int N>
float Dot(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
    return glm::dot(a, b);
}

inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}

/// Zero for a vector too short to have a direction.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

template <int N>
glm::vec<N, float> ClampLength(const glm::vec<N, float>& vector, float maxLength) {
    const float length = Length(vector);
    return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

template <int N>
bool IsFinite(const glm::vec<N, float>& vector) {
    return !glm::any(glm::isnan(vector)) && !glm::any(glm::isinf(vector));
}

bool IsFinite(const Quat& rotation);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime);
Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal);
/// 0..180; 0 where either has no direction.
float Angle(const Vec3& from, const Vec3& to);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

/// About z, then x, then y. Positive yaw turns right, positive pitch looks down.
Quat Euler(float pitch, float yaw, float roll);
Quat Euler(const Vec3& angles);
/// Each angle in 0..360.
Vec3 EulerAngles(const Quat& rotation);
Quat AngleAxis(float angle, const Vec3& axis);
/// Turns +z to `forward`; the identity where `forward` has no direction.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// The identity for a zero-length or non-finite rotation.
Quat Normalized(const Quat& rotation);
Quat Inverse(const Quat& rotation);
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxAngle);
float Angle(const Quat& a, const Quat& b);

/// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale = Vec3(1));

inline Vec3 MultiplyPoint(const Mat4& matrix, const Vec3& point) {
    return matrix * Vec4(point, 1);
}

inline Vec3 MultiplyVector(const Mat4& matrix, const Vec3& vector) {
    return matrix * Vec4(vector, 0);
}

}  // namespace Ovyn
