#pragma once

#include "engine/core/Math.h"

/// The arithmetic of the driving assists.
namespace Ovyn::Assists {

/// Narrows the steering as the wheels slide; past a mean slip of 1 it is forced to the side of the slip.
float LimitSteering(float steerInput, float meanSidewaysSlip);

/// How far a wheel hangs out, from 0 fully compressed to 1. `contactHeight` is in the wheel's own frame.
float SuspensionTravel(float contactHeight, float radius, float suspensionDistance);

/// Radians from where the car travels to where it points: positive with the nose right of its path.
float SlideAngle(const Vec3& velocity, const Vec3& forward, const Vec3& up);

/// The share of its side grip that a front wheel keeps: less while it is steered against the slide.
float TractionFactor(float slideAngle, float steerAngle, float yawRate, float strength);

/// The angle between two turns about the up axis, positive when the steering points further right than the yaw.
float SteeringLead(const Quat& steering, const Quat& yawing);

}  // namespace Ovyn::Assists
