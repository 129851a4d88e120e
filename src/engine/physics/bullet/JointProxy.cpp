/*
 * Keeps a Bullet constraint in step with a joint's settings and the two bodies it links.
 * FollowMount works out the joint's frames from the objects' poses, and must have run before
 * Constrain, which shifts those frames to the centres of mass and builds the constraint. Where the
 * connected side is the world, or must not feel the joint, a kinematic leader takes its place, and
 * FollowLeader copies the connected body's motion to it. Release undoes all of this, and runs
 * before each rebuild.
 */
#include "engine/physics/bullet/JointProxy.h"

namespace Ovyn {
namespace {

constexpr int kSolverIterations = 20;

btTransform PoseOf(const SceneObject& object) {
    return ToBullet(object.Position(), object.Rotation());
}

/// Turns x to the axis, and y as near to the secondary one as it can.
Quat AxesOf(const JointMount& mount) {
    const Vec3 x = Normalized(mount.Axis);
    const Vec3 z = Normalized(Cross(x, mount.SecondaryAxis));
    // With the two axes parallel the cross product vanishes and leaves y undetermined, so any turn
    // that brings x to the axis will do.
    return z == Vec3() ? FromToRotation(kRight, x) : LookRotation(z, Cross(z, x));
}

/// The middle one of three Euler angles cannot pass a right angle, so that place goes to the axis that turns least.
RotateOrder AngleOrderFor(const JointFreedom& freedom) {
    // Relies on the motions being declared from stiffest to freest. On a tie z goes to the middle
    // before x, and x before y.
    const JointMotion stiffest = std::min({freedom.AngularMotionX, freedom.AngularMotionY, freedom.AngularMotionZ});
    if (freedom.AngularMotionZ == stiffest) return RO_YZX;
    return freedom.AngularMotionX == stiffest ? RO_YXZ : RO_XYZ;
}

}  // namespace

void JointProxy::FollowMount(BodyProxy& own) {
    if (mount == static_cast<const JointMount&>(Source)) return;
    mount = Source;
    // The constraint was built on the old frames, so it has to go; Constrain then makes a new one.
    Release();
    own.Mate = Source.ConnectedBody;

    const SceneObject& node = Source.Node();
    restPosition = node.LocalPosition();
    restRotation = node.LocalRotation();
    // Bullet's frames have no scale, so the anchor is scaled here.
    frameInOwn = ToBullet(Source.Anchor * node.WorldScale(), AxesOf(Source));

    const SceneObject* connected = Source.ConnectedBody ? &Source.ConnectedBody->Node() : nullptr;
    // The same place seen from the connected object, or from the world's origin: with that object
    // at x = 10, this one at 12 and an anchor of 1, all unturned, it is 3.
    frameInConnected =
        (connected ? PoseOf(*connected) : btTransform::getIdentity()).inverseTimes(PoseOf(node)) * frameInOwn;
    if (!Source.AutoConnectedAnchor) {
        // Only the origin is replaced; the axes still come from the pose at this moment.
        frameInConnected.setOrigin(ToBullet(Source.ConnectedAnchor * (connected ? connected->WorldScale() : Vec3(1))));
    }
}

RigidBody* JointProxy::Carrier() const {
    RigidBody* connected = Source.ConnectedBody;
    const bool isAbove = connected && &connected->Node() != &Source.Node() && Source.Node().IsUnder(connected->Node());
    return isAbove && Source.AllMotionsAre(JointMotion::Locked) ? connected : nullptr;
}

void JointProxy::ReturnToRestPose() const {
    Source.Node().SetLocalPosition(restPosition);
    Source.Node().SetLocalRotation(restRotation);
}

void JointProxy::Release() {
    if (constraint) {
        // A body asleep on its joint would otherwise stay hanging once the joint is gone. It must
        // still exist here.
        if (built) built->Own->Bullet().activate();
        world.removeConstraint(constraint.get());
    }
    // Leaves the world after the constraint that refers to it, and before it is destroyed.
    if (leader) world.removeRigidBody(&leader->Body);
    constraint.reset();
    leader.reset();
    built.reset();
}

void JointProxy::Constrain(BodyProxy& own, BodyProxy* connected) {
    // The centres are part of the comparison because the frames below depend on them: a shifted
    // centre of mass forces a rebuild.
    const Build wanted{&own, connected, Source, own.Center(), connected ? connected->Center() : Vec3()};
    const bool movesOther = connected && connected->IsDynamic() && Source.ConnectedMassScale != 0;
    const bool isNeeded =
        !Source.AllMotionsAre(JointMotion::Free) && (own.IsDynamic() || movesOther) && connected != &own;
    if (isNeeded && built == wanted) return;
    Release();
    if (!isNeeded) return;

    built = wanted;
    // Bullet places a body at its centre of mass, so both frames are moved by the centre: an
    // anchor 1 m from the object's origin with the centre at 0.4 m lies at 0.6 m.
    btRigidBody& anchor = connected && Source.ConnectedMassScale != 0 ? connected->Bullet() : AddLeader();
    FollowLeader();
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        anchor, own.Bullet(), ToBullet(-wanted.ConnectedCenter, Quat()) * frameInConnected,
        ToBullet(-wanted.OwnCenter, Quat()) * frameInOwn, AngleOrderFor(Source));
    constraint->setOverrideNumSolverIterations(kSolverIterations);
    SetLimits();
    world.addConstraint(constraint.get());
    own.Bullet().activate();
}

btRigidBody& JointProxy::AddLeader() {
    leader = std::make_unique<Leader>();
    // An empty occupant, since Occupant::Of dereferences this pointer without a check.
    leader->Body.setUserPointer(&leader->Nothing);
    leader->Body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    leader->Body.forceActivationState(DISABLE_DEACTIVATION);
    // The mask of 0 keeps the leader from colliding with anything.
    world.addRigidBody(&leader->Body, btBroadphaseProxy::KinematicFilter, 0);
    return leader->Body;
}

void JointProxy::FollowLeader() {
    // A leader that stands for the world has no body to follow and stays where it was made.
    if (!leader || !built || !built->Connected) return;
    const btRigidBody& connected = built->Connected->Bullet();
    leader->Body.setWorldTransform(connected.getWorldTransform());
    leader->Body.setLinearVelocity(connected.getLinearVelocity());
    leader->Body.setAngularVelocity(connected.getAngularVelocity());
    // A sleeping body would not answer to the leader's motion.
    built->Own->Bullet().activate();
}

// The x turn is the one with uneven limits, so its ends are negated and swapped: -10° to 30°
// becomes -30° to 10°. Even limits come out the same either way.
void JointProxy::SetLimits() {
    const auto limit = [this](int axis, JointMotion motion, float low, float high, float bounciness) {
        // Crossed limits are how Bullet is told that an axis is free.
        if (motion == JointMotion::Free) return constraint->setLimit(axis, 1, -1);
        // Equal limits lock the axis, and bounciness is set only for a limited one.
        if (motion == JointMotion::Locked) return constraint->setLimit(axis, 0, 0);
        constraint->setLimit(axis, low, high);
        constraint->setBounce(axis, bounciness);
    };
    const auto limitEvenly = [&](int axis, JointMotion motion, const JointLimit& reach, float unit) {
        limit(axis, motion, -reach.Limit * unit, reach.Limit * unit, reach.Bounciness);
    };

    limitEvenly(0, Source.MotionX, Source.LinearLimit, 1);
    limitEvenly(1, Source.MotionY, Source.LinearLimit, 1);
    limitEvenly(2, Source.MotionZ, Source.LinearLimit, 1);
    // Bullet measures the turn of the first body against the second.
    limit(3, Source.AngularMotionX, -Source.HighAngularXLimit.Limit * kDegToRad,
          -Source.LowAngularXLimit.Limit * kDegToRad, Source.HighAngularXLimit.Bounciness);
    limitEvenly(4, Source.AngularMotionY, Source.AngularYLimit, kDegToRad);
    limitEvenly(5, Source.AngularMotionZ, Source.AngularZLimit, kDegToRad);
}

}  // namespace Ovyn
