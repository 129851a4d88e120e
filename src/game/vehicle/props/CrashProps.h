#pragma once

#include "engine/physics/RigidBody.h"

namespace Ovyn {

/// A body that moves by itself on a joint to a fixed point. Its pushes are accelerations along its own axes.
class CrashProp : public Component {
public:
    Ref<SceneObject> hingePoint;

    static void Describe(Description<CrashProp>& type);

    /// For authoring: adds the hinge point.
    void Reset();

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    virtual void Push(RigidBody& body) const = 0;

    Ref<RigidBody> rigid;
};

/// Swings to and fro.
class TolvexCarCrashHammer : public CrashProp {
public:
    Vec3 torque;
    float length = 1;
    float speed = 1;  ///< rad/s

    static void Describe(Description<TolvexCarCrashHammer>& type);

private:
    void Push(RigidBody& body) const override;
};

/// Goes up and down.
class TolvexCarCrashPress : public CrashProp {
public:
    float length = 1;
    float speed = 1;  ///< rad/s

    static void Describe(Description<TolvexCarCrashPress>& type);

private:
    void Push(RigidBody& body) const override;
};

/// Spins.
class TolvexCarCrashShredder : public CrashProp {
public:
    Vec3 direction;
    float force = 1;

    static void Describe(Description<TolvexCarCrashShredder>& type);

private:
    void Push(RigidBody& body) const override;
};

}  // namespace Ovyn
