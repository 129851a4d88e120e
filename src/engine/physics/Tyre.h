#pragma once

namespace Ovyn {

template <class T>
class Description;

/// Grip against slip along one axis of a tyre, as a share of the load: it rises from 0 to the extremum, falls
/// smoothly to the asymptote and stays there.
struct FrictionCurve {
    float ExtremumSlip = 0.4f;
    float ExtremumValue = 1.0f;
    float AsymptoteSlip = 0.8f;
    float AsymptoteValue = 0.5f;
    float Stiffness = 1.0f;

    /// Stiffness included; the sign of `slip` does not matter.
    float Grip(float slip) const;
    float PeakGrip() const;

    static void Describe(Description<FrictionCurve>& type);
};

/// (ω r - u) / max(|ω r|, |u|, 4 m/s): positive for a spinning wheel, -1 for a locked one. Speeds in m/s.
float ForwardSlip(float treadSpeed, float groundSpeed);

/// atan(w / max(|u|, 4 m/s)) in radians, with w the speed of the contact along the wheel's right axis.
float SidewaysSlip(float sidewaysSpeed, float groundSpeed);

/// A wheel as a body of its own that turns about its axle.
struct WheelSpin {
    float Radius = 0;       ///< m
    float Inertia = 0;      ///< kg·m²
    float DampingRate = 0;  ///< N·m·s
    float MotorTorque = 0;  ///< N·m
    float BrakeTorque = 0;  ///< N·m, never negative
    float Speed = 0;        ///< rad/s

    void TurnInTheAir(float seconds);

    /// Turns the wheel against ground that passes at `groundSpeed` under `load` newtons, and answers the forward
    /// impulse on the `carriedMass` in N·s.
    float Roll(const FrictionCurve& friction, float load, float carriedMass, float groundSpeed, float seconds,
               int substeps);
};

}  // namespace Ovyn
