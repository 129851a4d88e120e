#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelSet.h"
#include "engine/physics/bullet/ColliderProxy.h"

namespace Ovyn {

/// A body in Bullet's world: one compound of its solid colliders, about its centre of mass.
class BodyProxy {
public:
    RigidBody& Source;
    WheelSet Wheels;
    /// The body that it is, or last was, jointed to. It touches neither that one nor the others jointed to it.
    Ref<RigidBody> Mate;

    BodyProxy(RigidBody& source, btDynamicsWorld& world);
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;

    void SetPart(ColliderProxy& part);
    void RemovePart(ColliderProxy& part);
    /// Leaves the simulation to ride on `carrier`; none lets it go on by itself, as fast as it was carried.
    void RideOn(RigidBody* carrier);
    RigidBody* Carrier() const { return Source.carrier; }

    /// Takes a pose or a scale that the game has written to the object.
    void FollowObject();
    /// Brings shape, mass and kind up to date.
    void Assemble();
    /// Hands Bullet the motion for this step: gravity, pushes, wheels and drag.
    void Accelerate(const WheelSet::GroundFinder& findGround);
    void TakeResult();
    /// Puts the object that far from the pose before the last step to the pose after it.
    void ShowPose(float fraction);

    bool IsDynamic() const { return !isKinematic; }
    bool Ignores(const BodyProxy& other) const;
    btRigidBody& Bullet() { return body; }
    /// Of the object's origin.
    btTransform OriginPose() const;
    const Vec3& Center() const { return center; }
    /// How fast a point of the body moved as the step began.
    Vec3 EntryVelocityAt(const Vec3& point) const { return entry.VelocityAt(point); }
    unsigned ScaleVersion() const { return scaleVersion; }

private:
    struct Pose {
        Vec3 Position;
        Quat Rotation;

        bool operator==(const Pose&) const = default;
    };

    void LeaveWorld();
    Bounds PartBounds() const;
    void ApplyPose();
    BodyMotion Motion() const;
    void LimitMotion(BodyMotion& motion) const;
    bool IsAtRest() const;

    btDynamicsWorld& world;
    btCompoundShape compound{false};
    btRigidBody body{0, nullptr, &compound};
    Occupant occupant;

    // What it was assembled with.
    float mass = 0;
    bool isKinematic = false;
    Vec3 center;
    bool havePartsChanged = true;

    Pose previous, current;
    std::optional<Pose> shown;
    std::optional<unsigned> shownVersion;
    Vec3 scale;
    unsigned scaleVersion = 0;
    BodyMotion entry;
};

}  // namespace Ovyn
