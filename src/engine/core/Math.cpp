/*
 * Implements the scalar, vector and rotation helpers. Angles come in and go out as degrees and
 * become radians only around the trigonometric calls. Degenerate input such as a zero length or
 * parallel directions is mostly caught by RatioOrZero and Normalized, whose zero results the
 * rotation builders test before choosing a substitute. The angle variants reduce to the plain ones
 * through DeltaAngle.
 */
#include "engine/core/Math.h"

#include <glm/gtc/noise.hpp>

namespace Ovyn {
namespace {

Vec3 AnyPerpendicular(const Vec3& direction) {
    // Crossing with a nearly parallel vector gives almost nothing, so a steep direction is crossed
    // with kForward instead.
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped as double because float can't hold the largest int and would round it up to 2^31,
    // out of range for the cast.
    return static_cast<int>(Clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

bool Approximately(float a, float b) {
    // The tolerance is relative: about 0.001 at 1000, and none at all around zero, where only an
    // exact 0 matches 0.
    return std::abs(b - a) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

float Repeat(float value, float length) {
    // floor makes negatives wrap upwards: -30 in 360 gives -30 + 360 = 330. The clamp absorbs
    // rounding, and makes a zero length give 0.
    return Clamp(value - std::floor(RatioOrZero(value, length)) * length, 0, length);
}

float PingPong(float value, float length) {
    // With length 5, a value of 7 gives 5 - |7 - 5| = 3, on its way back down.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn is 340, so -20 is shorter; an exact half turn stays +180.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    // The exact solution of the spring over deltaTime, not an Euler step, so long frames don't
    // make it overshoot through instability. The caller must keep `velocity` from one call to the
    // next.
    const float decay = std::exp(-frequency * deltaTime);
    const float offset = from - to;
    const float drive = (velocity + frequency * offset) * deltaTime;
    velocity = (velocity - frequency * drive) * decay;
    return to + (offset + drive) * decay;
}

float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    // The target is moved next to `from`: 350 towards 10 aims at 370, so the result may leave
    // 0..360.
    return SmoothDamp(from, from + DeltaAngle(from, to), velocity, smoothTime, deltaTime);
}

float Noise(float x, float y) {
    return 0.5f + 0.5f * glm::perlin(Vec2(x, y));
}

bool IsFinite(const Quat& rotation) {
    return IsFinite(Vec4(rotation.x, rotation.y, rotation.z, rotation.w));
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = Distance(from, to);
    // The zero test matters for a negative maxStep, where equal points would otherwise divide by
    // zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vec3 SmoothDamp(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float deltaTime) {
    Vec3 result;
    for (int i = 0; i < 3; ++i) result[i] = SmoothDamp(from[i], to[i], velocity[i], smoothTime, deltaTime);
    return result;
}

Vec3 ProjectOnPlane(const Vec3& vector, const Vec3& normal) {
    // Dividing by the squared length spares `normal` from being of unit length; a zero normal
    // leaves the vector unchanged.
    return vector - normal * RatioOrZero(Dot(vector, normal), LengthSquared(normal));
}

float Angle(const Vec3& from, const Vec3& to) {
    if (from == Vec3(0) || to == Vec3(0)) return 0;
    // atan2 needs no unit vectors and stays accurate near 0 and 180, where an arc cosine loses
    // digits.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * kRadToDeg;
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(yaw * kDegToRad, kUp) * glm::angleAxis(pitch * kDegToRad, kRight) *
           glm::angleAxis(roll * kDegToRad, kForward);
}

Quat Euler(const Vec3& angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Vec3 EulerAngles(const Quat& rotation) {
    const Mat3 axes = glm::mat3_cast(Normalized(rotation));
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    // The cosine of the pitch. It is never negative, which keeps the pitch within -90..90 before
    // the wrap below.
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians(std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Looking straight up or down, yaw and roll turn about one axis: yaw takes it all.
    if (level < 1e-4f) radians = Vec3(radians.x, std::atan2(-right.z, right.x), 0);

    Vec3 angles = radians * kRadToDeg;
    // -30 becomes 330, but a rounding error just below zero becomes 0 instead of nearly 360.
    for (int i = 0; i < 3; ++i) angles[i] = angles[i] < -1e-4f ? angles[i] + 360 : std::max(0.0f, angles[i]);
    return angles;
}

Quat AngleAxis(float angle, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(angle * kDegToRad, unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(Cross(up, z));
    // `up` is parallel to `forward` or zero, so any sideways axis will do; the one chosen isn't
    // close to z.
    if (x == Vec3(0)) x = Normalized(ProjectOnPlane(std::abs(z.x) < 0.9f ? kRight : kForward, z));
    return glm::quat_cast(Mat3(x, Cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // Parallel vectors have no cross product. For opposite ones any perpendicular serves as the
    // axis of the half turn, and for equal ones the angle is 0 anyway.
    return AngleAxis(Angle(from, to), axis == Vec3(0) ? AnyPerpendicular(Normalized(from)) : axis);
}

Quat Normalized(const Quat& rotation) {
    const float length = glm::length(rotation);
    return length > 1e-6f && std::isfinite(length) ? rotation / length : Quat();
}

Quat Inverse(const Quat& rotation) {
    // The conjugate equals the inverse only for unit rotations.
    return glm::conjugate(rotation);
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation; the sign picks the one nearer `from`, so the blend takes the
    // short way.
    return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxAngle) {
    const float angle = Angle(from, to);
    return angle <= maxAngle || angle == 0 ? to : Slerp(from, to, maxAngle / angle);
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion holds half the angle, hence the 2. The absolute w treats q and -q alike and
    // keeps the result in 0..180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    // The columns are the rotated axes, each scaled by its own factor. Their zero w keeps the
    // position out of MultiplyVector.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Ovyn
