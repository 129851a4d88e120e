#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Tyre.h"

namespace Ovyn {

/// Where a wheel touched the ground in the last step. All zero in the air.
struct GroundHit {
    Vec3 Point;
    Vec3 Normal;
    float Force = 0;         ///< the load, in N
    float ForwardSlip = 0;   ///< positive when the wheel spins, -1 when it is locked
    float SidewaysSlip = 0;  ///< radians; positive when the contact slides to the wheel's right
    Ref<Ovyn::Collider> Collider;
};

/// How many times a step the wheels of a body are turned.
struct WheelSubsteps {
    float SpeedThreshold = 10;  ///< m/s
    int Below = 5;
    int Above = 5;
};

/// A sprung wheel with a tyre, carrying the nearest body above it. Its object marks the top of the suspension: the
/// wheel's centre hangs up to `SuspensionDistance` below. Lengths are metres whatever the object's scale. Fields and
/// the object's transform may be written at any time.
class WheelCollider : public Component {
public:
    float Mass = 20;
    float Radius = 0.35f;
    float DampingRate = 0.25f;  ///< N·m·s against the spin
    float SuspensionDistance = 0.2f;
    float Spring = 35000;  ///< N/m
    float Damper = 4500;   ///< N·s/m
    /// Where the body rests, whatever its mass: 0 is fully extended, 1 fully compressed.
    float TargetPosition = 0.5f;
    /// The tyre's forces act this far above the ground; nearer the centre of mass, the body leans less.
    float ForceHeight = 0;
    FrictionCurve ForwardFriction;
    FrictionCurve SidewaysFriction{0.2f, 1, 0.5f, 0.75f, 1};

    float MotorTorque = 0;  ///< N·m
    float BrakeTorque = 0;  ///< N·m
    float SteerAngle = 0;   ///< degrees, positive to the right

    static void Describe(Description<WheelCollider>& type);

    float Rpm() const;
    bool IsGrounded() const { return isGrounded; }
    const GroundHit& Ground() const { return ground; }
    /// The wheel's centre.
    Vec3 WorldPosition() const;
    /// With steering and spin.
    Quat WorldRotation() const;
    Ovyn::Bounds Bounds() const;
    /// The wheel's share of the body's mass.
    float SprungMass() const { return sprungMass; }
    /// Holds for all wheels of the body.
    void SetSubsteps(const WheelSubsteps& value) { substeps = value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WheelSet;

    GroundHit ground;
    bool isGrounded = false;
    float extension = 0;  ///< m below the top of the suspension
    float spinSpeed = 0;  ///< rad/s
    float spinAngle = 0;  ///< rad
    float sprungMass = 0;
    std::optional<WheelSubsteps> substeps;
};

}  // namespace Ovyn
