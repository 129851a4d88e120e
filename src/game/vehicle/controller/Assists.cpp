/*
 * Turns wheel and body readings into steering limits, angles and grip shares, without keeping any
 * state between calls.
 */
#include "game/vehicle/controller/Assists.h"

namespace Ovyn::Assists {

float LimitSteering(float steerInput, float meanSidewaysSlip) {
    const float limit = Clamp(1 - std::abs(meanSidewaysSlip), -1, 1);
    // A slip of 0.3 leaves inputs within ±0.7. A slip of 1.4 makes the limit -0.4, and 0.4 is
    // returned whatever the input.
    return limit > 0 ? Clamp(steerInput, -limit, limit) : -Sign(meanSidewaysSlip) * limit;
}

float SuspensionTravel(float contactHeight, float radius, float suspensionDistance) {
    // A wheel without suspension travel counts as fully hung out, which also avoids dividing by
    // zero.
    return suspensionDistance > 0 ? (-contactHeight - radius) / suspensionDistance : 1;
}

float SlideAngle(const Vec3& velocity, const Vec3& forward, const Vec3& up) {
    const Vec3 travel = Normalized(ProjectOnPlane(velocity, up));
    // Rounding can push the sine past 1 in a slide that is exactly sideways.
    return -std::asin(Clamp(Dot(Cross(forward, travel), up), -1, 1));
}

float TractionFactor(float slideAngle, float steerAngle, float yawRate, float strength) {
    return slideAngle * steerAngle < 0 ? 1 - Clamp01(strength * std::abs(yawRate)) : 1;
}

float SteeringLead(const Quat& steering, const Quat& yawing) {
    constexpr float kSameRotation = 0.999999f;
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    const float alignment = std::abs(glm::dot(steering, yawing));
    // Rounding can lift the alignment above 1, where acos gives NaN.
    const float angle = alignment > kSameRotation ? 0 : 2 * std::acos(alignment) * kRadToDeg;
    return steering.y > yawing.y ? angle : -angle;
}

}  // namespace Ovyn::Assists
