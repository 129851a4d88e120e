/*
 * Models a tyre's grip and the spin of its wheel. Slip compares the tread with the ground, a
 * friction curve turns it into grip, and grip times load limits the impulse that the two may
 * exchange. `WheelSpin::Roll` runs this loop in substeps on the ground, while `TurnInTheAir`
 * leaves friction out.
 */
#include "engine/physics/Tyre.h"

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace Ovyn {
namespace {

/// Slip is measured against at least this speed, in m/s, so that it stays calm at a crawl.
constexpr float kSlowestReference = 4;

}  // namespace

// Grip rises along a parabola to the extremum, then eases to the asymptote and stays there. With
// ExtremumSlip 0.4, ExtremumValue 1 and Stiffness 1, a slip of 0.2 gives 0.5 * (2 - 0.5) = 0.75.
// The sign of the slip is dropped, so callers must supply the direction.
float FrictionCurve::Grip(float slip) const {
    slip = std::abs(slip);
    if (slip < ExtremumSlip) {
        const float rise = slip / ExtremumSlip;
        return Stiffness * ExtremumValue * rise * (2 - rise);
    }
    if (slip >= AsymptoteSlip) return Stiffness * AsymptoteValue;
    return Stiffness * SmoothStep(ExtremumValue, AsymptoteValue, InverseLerp(ExtremumSlip, AsymptoteSlip, slip));
}

float FrictionCurve::PeakGrip() const {
    return Stiffness * std::max(ExtremumValue, AsymptoteValue);
}

void FrictionCurve::Describe(Description<FrictionCurve>& type) {
    OVYN_FIELDS(type, ExtremumSlip, ExtremumValue, AsymptoteSlip, AsymptoteValue, Stiffness);
}

float ForwardSlip(float treadSpeed, float groundSpeed) {
    // The floor also prevents division by zero at rest: tread at 1 m/s over still ground is a slip
    // of 0.25, not 1.
    return (treadSpeed - groundSpeed) / std::max({std::abs(treadSpeed), std::abs(groundSpeed), kSlowestReference});
}

float SidewaysSlip(float sidewaysSpeed, float groundSpeed) {
    return std::atan(sidewaysSpeed / std::max(std::abs(groundSpeed), kSlowestReference));
}

void WheelSpin::TurnInTheAir(float seconds) {
    // Damping divides instead of subtracting, so that even a long step slows the wheel without
    // reversing it.
    const float driven = (Speed + MotorTorque / Inertia * seconds) / (1 + DampingRate / Inertia * seconds);
    Speed = MoveTowards(driven, 0, BrakeTorque / Inertia * seconds);
}

// Returns the summed impulse on the ground, positive when it drives forward. `groundSpeed` is a
// local copy, so the caller's value does not change. `substeps` must be at least 1.
float WheelSpin::Roll(const FrictionCurve& friction, float load, float carriedMass, float groundSpeed, float seconds,
                      int substeps) {
    const float substep = seconds / static_cast<float>(substeps);
    const float brakeStep = BrakeTorque / Inertia * substep;
    // The mass that friction works against when it closes the gap between tread and ground. With
    // Radius 0.5, Inertia 1 and carriedMass 4 it is 1 / (0.25 + 0.25) = 2, so a gap of 3 m/s takes
    // 6 N·s: the tread loses 1.5 m/s and the ground gains 1.5.
    const float slipMass = 1 / (Radius * Radius / Inertia + 1 / carriedMass);
    float total = 0;
    for (int i = 0; i < substeps; ++i) {
        const float limit = friction.Grip(ForwardSlip(Speed * Radius, groundSpeed)) * load * substep;
        Speed = (Speed + MotorTorque / Inertia * substep) / (1 + DampingRate / Inertia * substep);

        // Friction can bring tread and ground to the same speed, but never drive one past the other.
        const float braked = MoveTowards(Speed, 0, brakeStep);
        const float impulse = Clamp((braked * Radius - groundSpeed) * slipMass, -limit, limit);
        // `braked` was only a forecast for sizing the impulse. The brake acts on `Speed` once,
        // here after friction, so a strong enough brake holds the wheel at 0 against the ground.
        Speed = MoveTowards(Speed - impulse * Radius / Inertia, 0, brakeStep);
        groundSpeed += impulse / carriedMass;
        total += impulse;
    }
    return total;
}

}  // namespace Ovyn
