/*
 * Keeps one Bullet body in step with an object. `FollowObject` takes poses that the game wrote,
 * `Assemble` rebuilds the compound if its make-up changed, and `Accelerate` works out the motion
 * outside Bullet and hands it over. After the step `TakeResult` reads the outcome and `ShowPose`
 * writes it to the object. The object's transform version tells these writes from the game's. A
 * carried body stays out of all this, and out of the world.
 */
#include "engine/physics/bullet/BodyProxy.h"

namespace Ovyn {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kLightestBody = 1e-3f;  // kg
constexpr float kFastestBody = 150;     // m/s; a kinematic one that moved faster was put there
constexpr float kSleepingSpeed = 0.1f;  // m/s and rad/s

Vec3 FreeAxes(const Axes& frozen) {
    return {frozen.X ? 0 : 1, frozen.Y ? 0 : 1, frozen.Z ? 0 : 1};
}

Mat3 Diagonal(const Vec3& values) {
    return {kRight * values.x, kUp * values.y, kForward * values.z};
}

/// That of a solid box.
btVector3 InertiaOf(float mass, const Vec3& size) {
    // A 12 kg box of 1 x 2 x 3 m gets (13, 10, 5) kg·m².
    const Vec3 squared = size * size;
    return ToBullet(Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) * (mass / 12));
}

}  // namespace

BodyProxy::BodyProxy(RigidBody& source, btDynamicsWorld& world) : Source(source), world(world), occupant{{}, this} {
    body.setUserPointer(&occupant);
    body.setSleepingThresholds(kSleepingSpeed, kSleepingSpeed);
}

BodyProxy::~BodyProxy() {
    LeaveWorld();
}

// The compound holds bare pointers to the shapes of its parts, so it is emptied before one of them
// goes away. Once out of the world, the body is built again by the next `Assemble`, unless it is
// carried.
void BodyProxy::LeaveWorld() {
    if (body.isInWorld()) world.removeRigidBody(&body);
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
}

void BodyProxy::SetPart(ColliderProxy& part) {
    if (std::ranges::find(occupant.Colliders, &part) == occupant.Colliders.end()) occupant.Colliders.push_back(&part);
    havePartsChanged = true;
}

void BodyProxy::RemovePart(ColliderProxy& part) {
    if (std::erase(occupant.Colliders, &part) > 0) LeaveWorld();
    havePartsChanged = true;
}

void BodyProxy::RideOn(RigidBody* carrier) {
    Source.velocity = Source.Velocity();
    Source.angularVelocity = Source.AngularVelocity();
    Source.pushes = {};
    Source.carrier = carrier;
    // The next `FollowObject` then counts as the first pose, so that no speed or blend spans the
    // ride.
    shownVersion.reset();
    LeaveWorld();
}

void BodyProxy::FollowObject() {
    const SceneObject& node = Source.Node();
    if (Carrier() || node.TransformVersion() == shownVersion) return;

    const bool isFirstPose = !std::exchange(shownVersion, node.TransformVersion());
    if (std::exchange(scale, node.WorldScale()) != scale) ++scaleVersion;
    const Pose written{node.Position(), node.Rotation()};
    if (!IsFinite(written.Position)) return;

    shown = current = written;
    // A kinematic body keeps the last step's pose, since `Motion` gets its speed from the
    // difference. Any other one was put there, and must not be blended across the gap.
    if (isFirstPose || !Source.IsKinematic) previous = written;
    ApplyPose();
}

void BodyProxy::ApplyPose() {
    // Bullet places a body by its centre of mass, not by the object's origin.
    const btTransform pose = ToBullet(current.Position + current.Rotation * center, current.Rotation);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    body.updateInertiaTensor();
    body.activate();
    if (body.isInWorld()) world.updateSingleAabb(&body);
}

btTransform BodyProxy::OriginPose() const {
    return body.getWorldTransform() * ToBullet(-center, Quat());
}

Bounds BodyProxy::PartBounds() const {
    Bounds all;
    for (const ColliderProxy* part : occupant.Colliders) {
        btVector3 min;
        btVector3 max;
        part->Shape().getAabb(part->PoseInBody(), min, max);
        all.Include(Bounds{FromBullet(min), FromBullet(max)});
    }
    return all;
}

void BodyProxy::Assemble() {
    if (Carrier()) return;
    const bool isUpToDate = body.isInWorld() && !havePartsChanged && mass == Source.Mass &&
                            isKinematic == Source.IsKinematic && Distance(center, Source.CenterOfMass()) < 1e-3f;
    if (isUpToDate) return;

    LeaveWorld();
    const Bounds bounds = PartBounds();
    Source.shapeCenter = bounds.Center();
    center = Source.CenterOfMass();
    mass = Source.Mass;
    isKinematic = Source.IsKinematic;
    havePartsChanged = false;
    for (const ColliderProxy* part : occupant.Colliders) {
        compound.addChildShape(ToBullet(-center, Quat()) * part->PoseInBody(), &part->Shape());
    }
    compound.recalculateLocalAabb();

    // Bullet takes a mass of 0 as immovable, which only a kinematic body should be.
    const float moved = isKinematic ? 0 : std::max(mass, kLightestBody);
    body.setMassProps(moved, InertiaOf(moved, bounds.IsEmpty() ? Vec3(1) : bounds.Size()));
    // Comes after `setMassProps`, which marks a body without mass as static; this replaces that
    // mark.
    body.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                           (isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    body.forceActivationState(isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    ApplyPose();

    const int group = isKinematic ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::DefaultFilter;
    const int meets = isKinematic ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::AllFilter;
    // A body without parts still moves, but meets nothing.
    world.addRigidBody(&body, group, bounds.IsEmpty() ? 0 : meets);
}

bool BodyProxy::Ignores(const BodyProxy& other) const {
    const RigidBody* mate = Mate;
    // Two doors jointed to one car ignore the car and each other. The test of `mate` itself keeps
    // two bodies without one from counting as mates.
    return &other == this || mate == &other.Source || other.Mate.Get() == &Source || (mate && mate == other.Mate.Get());
}

BodyMotion BodyProxy::Motion() const {
    const Vec3 worldCenter = current.Position + current.Rotation * center;
    if (isKinematic) {
        const Vec3 velocity = (current.Position - previous.Position) / kStep;
        const Quat turn = current.Rotation * Inverse(previous.Rotation);
        // For a small turn the vector part is half the angle times the axis; the sign picks the
        // shorter way round.
        const Vec3 spin = Vec3(turn.x, turn.y, turn.z) * (2 * Sign(turn.w) / kStep);
        return Length(velocity) < kFastestBody ? BodyMotion{worldCenter, velocity, spin} : BodyMotion{worldCenter};
    }
    const Mat3 axes = Diagonal(FreeAxes(Source.FrozenRotation)) * glm::mat3_cast(current.Rotation);
    // The inverse inertia turned to the world's axes, with zeros for frozen ones, so that no
    // impulse turns the body about them.
    const Mat3 inverseInertia = axes * Diagonal(FromBullet(body.getInvInertiaDiagLocal())) * glm::transpose(axes);
    return {worldCenter, Source.velocity, Source.angularVelocity, body.getInvMass(), inverseInertia};
}

bool BodyProxy::IsAtRest() const {
    return !body.isActive() && Source.pushes == RigidBody::Pushes() && Source.velocity == Vec3() &&
           Source.angularVelocity == Vec3();
}

void BodyProxy::Accelerate(const WheelSet::GroundFinder& findGround) {
    if (Carrier()) Source.pushes = {};
    entry = {};
    if (Carrier() || IsAtRest()) return;
    // Also called on a body that is awake: it restarts Bullet's sleep timer, so one with wheels,
    // whose springs act here, does not doze off.
    if (!body.isActive() || !Wheels.IsEmpty() || Source.pushes != RigidBody::Pushes()) body.activate();

    BodyMotion motion = Motion();
    Wheels.Sense(motion, Source.Node(), std::max(mass, kLightestBody), findGround);
    const RigidBody::Pushes pushes = std::exchange(Source.pushes, {});
    if (!isKinematic) {
        motion.Velocity += pushes.Impulse * motion.InverseMass - kUp * (Source.UseGravity ? kGravity * kStep : 0);
        motion.AngularVelocity += motion.InverseInertia * pushes.AngularImpulse + pushes.AngularVelocityChange;
    }
    // After gravity and pushes, so that stops and tyres can cancel them within the step, as when a
    // parked car holds on a slope.
    Wheels.Act(motion);
    if (!isKinematic) LimitMotion(motion);

    entry = motion;
    // Contacts that Bullet solves must not move the frozen axes either.
    body.setLinearFactor(ToBullet(FreeAxes(Source.FrozenPosition)));
    body.setAngularFactor(ToBullet(FreeAxes(Source.FrozenRotation)));
    body.setLinearVelocity(ToBullet(motion.Velocity));
    body.setAngularVelocity(ToBullet(motion.AngularVelocity));
}

void BodyProxy::LimitMotion(BodyMotion& motion) const {
    const auto limited = [](const Vec3& velocity, const Axes& frozen, float drag, float fastest) {
        // Clamped, so that strong drag stops the body and does not turn it round.
        const Vec3 kept = velocity * FreeAxes(frozen) * Clamp01(1 - drag * kStep);
        return IsFinite(kept) ? ClampLength(kept, fastest) : Vec3();
    };
    motion.Velocity = limited(motion.Velocity, Source.FrozenPosition, Source.Drag, kFastestBody);
    motion.AngularVelocity =
        limited(motion.AngularVelocity, Source.FrozenRotation, Source.AngularDrag, Source.MaxAngularVelocity);
}

void BodyProxy::TakeResult() {
    if (Carrier()) return;
    // For kinematic bodies too: if no new pose is written, their speed is 0 in the next step.
    previous = current;
    const bool hasMoved = !isKinematic && body.isActive();
    // Zero for a sleeping body, which `IsAtRest` needs to leave it asleep.
    Source.velocity = hasMoved ? FromBullet(body.getLinearVelocity()) : Vec3();
    Source.angularVelocity = hasMoved ? FromBullet(body.getAngularVelocity()) : Vec3();
    if (!hasMoved) return;

    const Quat rotation = FromBullet(body.getOrientation());
    current = {FromBullet(body.getCenterOfMassPosition()) - rotation * center, rotation};
}

void BodyProxy::ShowPose(float fraction) {
    if (Carrier() || Source.IsKinematic || !shownVersion) return;
    const bool isBetween = Source.Interpolate && fraction < 1 && previous != current;
    const Pose pose = isBetween ? Pose{Lerp(previous.Position, current.Position, fraction),
                                       Lerp(previous.Rotation, current.Rotation, fraction)}
                                : current;

    // The version has moved on if a body above has just been shown, and has taken this one along.
    SceneObject& node = Source.Node();
    if (pose == shown && node.TransformVersion() == shownVersion) return;
    node.SetPose(pose.Position, pose.Rotation);
    shown = pose;
    // Remembers its own write, or `FollowObject` would take a blended pose for one from the game.
    shownVersion = node.TransformVersion();
}

}  // namespace Ovyn
