#pragma once

#include "engine/physics/Tyre.h"

/// The arithmetic of one wheel.
namespace Ovyn::WheelLaws {

/// The wheel's angle in degrees: the one on the inside of the turn steers more.
float AckermannAngle(float steerInput, float steerAngle, bool isLeft);

/// What traction control leaves of the torque on a slipping wheel. It never turns the wheel the other way.
float TractionControlled(float torque, float forwardSlip, float rpm, float strength);

/// How much grip a drifting tyre gives up, from its sideways speed in m/s and its wheelspin.
float DriftLoss(float sidewaysSpeed, float forwardSlip);

struct GripRange {
    float Least = 0;
    float Most = 1;
};

/// `curve` with its values taken from `original`, flattened so that a spinning tyre still pulls.
FrictionCurve DriftForward(FrictionCurve curve, const FrictionCurve& original, float loss, GripRange range);
/// `curve` with its values taken from `original`, and lowered.
FrictionCurve DriftSideways(FrictionCurve curve, const FrictionCurve& original, float loss, GripRange range);

}  // namespace Ovyn::WheelLaws
