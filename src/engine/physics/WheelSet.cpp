/*
 * Finds the ground under each wheel of a body, then turns suspension and tyres into impulses on
 * that body's motion. `Sense` comes first and leaves load share, contact and sliding speed behind;
 * `Act` reads them, settles springs and stops, and only then the tyres, whose grip depends on the
 * load. Wheels affect each other through the body, so their limits are holds that are tightened in
 * rounds. The tyres' holds carry over to the next step.
 */
#include "engine/physics/WheelSet.h"

#include "engine/physics/RigidBody.h"

namespace Ovyn {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kSteepestGround = 0.3f;   // cosine between its normal and the suspension
constexpr float kStopRecovery = 0.2f;     // share a step of the depth that a wheel is pushed past its stop
constexpr float kFastestRecovery = 0.8f;  // m/s
constexpr float kStandingSpeed = 0.7f;    // m/s up to which a tyre holds; it has let go at twice that
constexpr float kParkingSpeed = 0.3f;     // m/s
constexpr float kLightestShare = 0.1f;    // of an even share of the weight
constexpr float kSmallestWheel = 0.01f;   // m, and kg
constexpr float kSettledImpulse = 1e-3f;  // N·s
constexpr int kMostRounds = 8;
constexpr int kMostSubsteps = 50;

}  // namespace

void BodyMotion::Push(const Vec3& impulse, const Vec3& point) {
    Velocity += impulse * InverseMass;
    AngularVelocity += InverseInertia * Cross(point - Center, impulse);
}

float BodyMotion::MassAt(const Vec3& point, const Vec3& direction) const {
    // Resistance to moving and to turning combine: a push through the centre of a 1000 kg body has
    // no lever and meets all 1000 kg, one off centre can meet less.
    const Vec3 lever = Cross(point - Center, direction);
    return RatioOrZero(1, InverseMass + Dot(lever, InverseInertia * lever));
}

void WheelSet::Hold::Tighten(BodyMotion& motion) {
    if (Least == Most) return;
    const float wanted = (Speed - Dot(motion.VelocityAt(Point), Direction)) * motion.MassAt(Point, Direction);
    // The total is bounded, not the single push, so a later call may take back what an earlier one
    // gave: with a total of 30, a least of 0 and -50 wanted, it pushes -30.
    const float total = Clamp(Impulse + wanted, Least, Most);
    motion.Push(Direction * (total - std::exchange(Impulse, total)), Point);
}

void WheelSet::Assign(std::span<WheelCollider* const> wheels) {
    // Unchanged wheels keep their corners, and with them the tyre impulses that the next step
    // starts from.
    if (std::ranges::equal(corners, wheels, {}, &Corner::Wheel)) return;
    corners.clear();
    for (WheelCollider* wheel : wheels) corners.push_back({.Wheel = wheel});
}

void WheelSet::Remove(const WheelCollider& wheel) {
    std::erase_if(corners, [&](const Corner& corner) { return corner.Wheel == &wheel; });
}

// A cast starts at the top of the tyre and less than half its radius ahead or behind, and goes down twice the radius
// and the travel.
Bounds WheelSet::GroundReach() const {
    constexpr float kSlack = 0.1f;  // m
    Bounds reach;
    for (const Corner& corner : corners) {
        const WheelCollider& wheel = *corner.Wheel;
        const float span = 3 * std::abs(wheel.Radius) + std::max(wheel.SuspensionDistance, 0.0f) + kSlack;
        reach.Include(Bounds::Around(wheel.Node().Position(), Vec3(2 * span)));
    }
    return reach;
}

void WheelSet::Sense(const BodyMotion& motion, const SceneObject& body, float mass, const GroundFinder& findGround) {
    ShareWeight(motion, body, mass);
    for (Corner& corner : corners) FindGround(corner, motion, findGround);
}

// The evenest shares that add up to the mass and balance it about its centre.
void WheelSet::ShareWeight(const BodyMotion& motion, const SceneObject& body, float mass) {
    const auto count = static_cast<float>(corners.size());
    const Vec3 right = body.Right();
    const Vec3 forward = body.Forward();
    const auto placeOf = [&](const Corner& corner) {
        const Vec3 offset = corner.Wheel->Node().Position() - motion.Center;
        return Vec2(Dot(offset, right), Dot(offset, forward));
    };

    Vec2 middle;
    Vec2 spread(1e-3f);
    for (const Corner& corner : corners) middle += placeOf(corner) / count;
    for (const Corner& corner : corners) spread += (placeOf(corner) - middle) * (placeOf(corner) - middle);
    for (const Corner& corner : corners) {
        // Two wheels 1.5 m ahead and two 1 m behind have their middle at 0.25 and a spread of
        // 6.25: the front ones get 0.25 - 1.25 * 0.25 / 6.25 = 0.2 each, the rear ones 0.3, and
        // 0.4 * 1.5 balances 0.6 * 1.
        const float share = 1 / count - Dot(placeOf(corner) - middle, middle / spread);
        corner.Wheel->sprungMass = mass * Clamp(share, kLightestShare / count, 1);
    }
}

void WheelSet::FindGround(Corner& corner, const BodyMotion& motion, const GroundFinder& findGround) {
    WheelCollider& wheel = *corner.Wheel;
    const Quat rotation = wheel.Node().Rotation();
    const Vec3 heading =
        rotation * Vec3(std::sin(wheel.SteerAngle * kDegToRad), 0, std::cos(wheel.SteerAngle * kDegToRad));
    corner.Up = rotation * kUp;

    // From the top of the tyre, so that ground which has pushed past the stop is still found. Over a gap the tread
    // ahead of the axle, or behind it, carries the wheel.
    const Vec3 crown = wheel.Node().Position() + corner.Up * wheel.Radius;
    const float travel = std::max(wheel.SuspensionDistance, 0.0f);
    std::optional<RaycastHit> hit;
    for (const float along : {0.0f, 0.4f, -0.4f}) {
        // From the crown's height down to the tread: 2 radii at the axle, about 1.92 at 0.4 ahead.
        // What the hit lies beyond this is the extension, negative once the ground is past the
        // stop.
        const float reach = wheel.Radius * (1 + std::sqrt(1 - along * along));
        hit = findGround({crown + heading * (along * wheel.Radius), -corner.Up}, reach + travel + 1e-3f);
        wheel.isGrounded = hit && Dot(hit->Normal, corner.Up) > kSteepestGround;
        wheel.extension = wheel.isGrounded ? hit->Distance - reach : travel;
        if (wheel.isGrounded) break;
    }
    wheel.ground = {};
    if (!wheel.isGrounded || !hit) return;

    // The steepness limit keeps the normal off the heading, so the projection has a length to
    // normalize.
    corner.Forward = Normalized(ProjectOnPlane(heading, hit->Normal));
    corner.Right = Cross(hit->Normal, corner.Forward);
    corner.GroundVelocity = hit->Body ? hit->Body->VelocityAt(hit->Point) : Vec3();
    const Vec3 sliding = motion.VelocityAt(hit->Point) - corner.GroundVelocity;
    corner.Sliding = {Dot(sliding, corner.Right), Dot(sliding, hit->Normal), Dot(sliding, corner.Forward)};
    wheel.ground = {.Point = hit->Point, .Normal = hit->Normal, .Collider = hit->Collider};
}

void WheelSet::Act(BodyMotion& motion) {
    for (Corner& corner : corners) Spring(corner, motion);
    TightenAll(motion, {&Corner::Stop});

    const int substeps = Substeps(Length(motion.Velocity));
    for (Corner& corner : corners) Grip(corner, motion, substeps);
    TightenAll(motion, {&Corner::Side, &Corner::Parking});
}

void WheelSet::Spring(Corner& corner, BodyMotion& motion) {
    WheelCollider& wheel = *corner.Wheel;
    corner.Stop = {};
    if (!wheel.isGrounded) return;

    GroundHit& ground = wheel.ground;
    const float offset = wheel.SuspensionDistance * (1 - wheel.TargetPosition) - std::max(wheel.extension, 0.0f);
    // The weight is carried at the target, so the spring only answers the distance from it: 0.04 m
    // deeper adds 35000 * 0.04 = 1400 N by default. The sum never pulls the body down.
    ground.Force =
        std::max(wheel.sprungMass * kGravity + wheel.Spring * offset - wheel.Damper * corner.Sliding.y, 0.0f);
    motion.Push(ground.Normal * (ground.Force * kStep), ground.Point);

    // The body may use up the travel that is left, and no more.
    const float allowed = wheel.extension >= 0 ? -wheel.extension / kStep
                                               : std::min(-wheel.extension * kStopRecovery / kStep, kFastestRecovery);
    // The speed is the least that the body may have along the normal: zero or less against still
    // ground while travel is left, positive to climb out past the stop. A least impulse of 0 lets
    // the stop push but not pull.
    corner.Stop = {ground.Point, ground.Normal, Dot(corner.GroundVelocity, ground.Normal) + allowed, 0, kInfinity};
}

void WheelSet::Grip(Corner& corner, BodyMotion& motion, int substeps) {
    WheelCollider& wheel = *corner.Wheel;
    WheelSpin spin = SpinOf(wheel);
    if (!wheel.isGrounded) {
        // Dropped, so that a landing does not start from the grip of an earlier contact.
        corner.Side = corner.Parking = {};
        spin.TurnInTheAir(kStep);
        return TakeSpin(wheel, spin);
    }

    GroundHit& ground = wheel.ground;
    // What the stop carried loads the tyre too, which is why the stops are settled before.
    ground.Force += corner.Stop.Impulse / kStep;
    const Vec3 point = ground.Point + corner.Up * wheel.ForceHeight;
    // A hold starts from its last impulse, which is what keeps a car on a slope from creeping.
    const auto renew = [&](Hold& hold, const Vec3& direction, float force) {
        const float limit = std::max(force, 0.0f) * kStep;
        hold = {point,  direction, Dot(corner.GroundVelocity, direction),
                -limit, limit,     Clamp(hold.Impulse, -limit, limit)};
        // `Tighten` pushes only changes of the total, so the impulse that the hold starts with has
        // to reach the body here.
        motion.Push(direction * hold.Impulse, point);
    };

    const float rolling = corner.Sliding.z;
    // -1 at rest, 0 at 0.7 m/s, 1 at 1.4 m/s; at 1.05 m/s the limit is halfway between peak and
    // curve. By the curve alone a nearly still wheel would have hardly any grip, as its slip is
    // close to 0.
    const float underWay = Length(Vec2(corner.Sliding.x, rolling)) / kStandingSpeed - 1;
    ground.SidewaysSlip = SidewaysSlip(corner.Sliding.x, rolling);
    const FrictionCurve& sideways = wheel.SidewaysFriction;
    renew(corner.Side, corner.Right,
          Lerp(sideways.PeakGrip(), sideways.Grip(ground.SidewaysSlip), underWay) * ground.Force);

    const float spareBrake = (spin.BrakeTorque - std::abs(spin.MotorTorque)) / spin.Radius;
    // Parked when ground and tread both pass slower than 0.3 m/s and the brake beats the motor. A
    // hold then replaces the slip curve, no stronger than brake or tyre: 700 N·m at 0.35 m hold at
    // most 2000 N.
    if (spareBrake > 0 && std::max(std::abs(rolling), std::abs(spin.Speed * spin.Radius)) < kParkingSpeed) {
        spin.Speed = 0;
        renew(corner.Parking, corner.Forward, std::min(spareBrake, wheel.ForwardFriction.PeakGrip() * ground.Force));
    } else {
        corner.Parking = {};
        const float impulse =
            spin.Roll(wheel.ForwardFriction, ground.Force, wheel.sprungMass, rolling, kStep, substeps);
        motion.Push(corner.Forward * impulse, point);
    }
    ground.ForwardSlip = ForwardSlip(spin.Speed * spin.Radius, rolling);
    TakeSpin(wheel, spin);
}

WheelSpin WheelSet::SpinOf(const WheelCollider& wheel) {
    const float radius = std::max(wheel.Radius, kSmallestWheel);
    return {
        .Radius = radius,
        .Inertia = std::max(wheel.Mass, kSmallestWheel) * radius * radius / 2,
        .DampingRate = std::max(wheel.DampingRate, 0.0f),
        .MotorTorque = wheel.MotorTorque,
        .BrakeTorque = std::abs(wheel.BrakeTorque),
        .Speed = wheel.spinSpeed,
    };
}

void WheelSet::TakeSpin(WheelCollider& wheel, const WheelSpin& spin) {
    // A speed that is not finite would otherwise last from step to step and spoil the angle too.
    wheel.spinSpeed = std::isfinite(spin.Speed) ? spin.Speed : 0;
    wheel.spinAngle = Repeat(wheel.spinAngle + wheel.spinSpeed * kStep, 2 * kPi);
}

void WheelSet::TightenAll(BodyMotion& motion, std::initializer_list<Hold Corner::*> holds) {
    for (int round = 0; round < kMostRounds; ++round) {
        float change = 0;
        // Each hold changes the motion that the next one sees, so one pass may not be enough. The
        // rounds end early once a whole one changes less than 0.001 N·s in sum.
        for (Corner& corner : corners) {
            for (const auto member : holds) {
                Hold& hold = corner.*member;
                const float before = hold.Impulse;
                hold.Tighten(motion);
                change += std::abs(hold.Impulse - before);
            }
        }
        if (change < kSettledImpulse) return;
    }
}

int WheelSet::Substeps(float speed) const {
    WheelSubsteps chosen;
    // The last wheel that has a setting decides for the whole body.
    for (const Corner& corner : corners) chosen = corner.Wheel->substeps.value_or(chosen);
    return Clamp(speed < chosen.SpeedThreshold ? chosen.Below : chosen.Above, 1, kMostSubsteps);
}

}  // namespace Ovyn
