#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/bullet/BodyProxy.h"

namespace Ovyn {

/// A joint as a six-axis constraint, while it needs one.
class JointProxy {
public:
    Joint& Source;

    JointProxy(Joint& source, btDynamicsWorld& world) : Source(source), world(world) {}
    ~JointProxy() { Release(); }
    JointProxy(const JointProxy&) = delete;

    /// Takes the rest pose again if the mount has changed.
    void FollowMount(BodyProxy& own);
    /// The body above that a wholly locked joint lets its own ride on; none otherwise.
    RigidBody* Carrier() const;
    void ReturnToRestPose() const;
    /// Makes, renews or drops the constraint. `connected` is none for the world.
    void Constrain(BodyProxy& own, BodyProxy* connected);
    /// Before each step, once the connected body has its motion.
    void FollowLeader();
    bool Involves(const BodyProxy& body) const { return built && (built->Own == &body || built->Connected == &body); }
    void Release();

private:
    struct Build {
        BodyProxy* Own = nullptr;
        BodyProxy* Connected = nullptr;
        JointFreedom Freedom;
        Vec3 OwnCenter, ConnectedCenter;

        bool operator==(const Build&) const = default;
    };

    /// Stands in for a connected body that must not feel the joint: it moves as that body does, and nothing pushes it.
    struct Leader {
        btSphereShape Shape{0};
        btRigidBody Body{0, nullptr, &Shape};
        Occupant Nothing;
    };

    btRigidBody& AddLeader();
    void SetLimits();

    btDynamicsWorld& world;
    std::optional<JointMount> mount;
    btTransform frameInOwn, frameInConnected;  // from their objects' origins
    Vec3 restPosition;
    Quat restRotation;
    std::optional<Build> built;
    std::unique_ptr<Leader> leader;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace Ovyn
