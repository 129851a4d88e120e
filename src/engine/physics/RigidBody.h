#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Ovyn {

class BodyProxy;

enum class ForceMode {
    Force,           ///< N or N·m, for the length of one step
    Acceleration,    ///< for the length of one step, whatever the mass
    Impulse,         ///< N·s or N·m·s
    VelocityChange,  ///< whatever the mass
};

/// A choice among the world's axes.
struct Axes {
    bool X = false, Y = false, Z = false;

    static constexpr Axes All() { return {true, true, true}; }
    static void Describe(Description<Axes>& type);
    bool operator==(const Axes&) const = default;
};

/// Lets physics move its object, with the colliders and wheels on and below it. Writing the object's transform moves
/// the body. Fields may be written at any time, and pushes take effect in the next step.
class RigidBody : public Component {
public:
    float Mass = 1;
    float Drag = 0;             ///< share of the velocity lost a second
    float AngularDrag = 0.05f;  ///< likewise
    float MaxAngularVelocity = 7;
    bool UseGravity = true;
    /// A kinematic body moves only with its transform, and nothing pushes it.
    bool IsKinematic = false;
    /// Between steps the object shows a pose between the last two, so that it moves smoothly at any frame rate.
    bool Interpolate = true;
    Axes FrozenPosition;
    Axes FrozenRotation;

    static void Describe(Description<RigidBody>& type);

    /// Of the centre of mass, in m/s.
    Vec3 Velocity() const;
    /// About the world's axes, in rad/s.
    Vec3 AngularVelocity() const;
    Vec3 VelocityAt(const Vec3& point) const;
    // Values that are not finite are ignored, here and in every push.
    void SetVelocity(const Vec3& value);
    void SetAngularVelocity(const Vec3& value);

    /// From the object's origin along its axes, in metres. Unless set, the middle of the body's colliders.
    Vec3 CenterOfMass() const { return chosenCenter.value_or(shapeCenter); }
    void SetCenterOfMass(const Vec3& center);
    Vec3 WorldCenterOfMass() const;

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAt(const Vec3& force, const Vec3& point, ForceMode mode = ForceMode::Force);
    /// Along the object's own axes.
    void AddLocalForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddLocalTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BodyProxy;
    friend class Simulation;

    /// What has been added since the last step.
    struct Pushes {
        Vec3 Impulse;
        Vec3 AngularImpulse;
        Vec3 AngularVelocityChange;

        bool operator==(const Pushes&) const = default;
    };

    Vec3 ToImpulse(const Vec3& force, ForceMode mode) const;

    BodyProxy* proxy = nullptr;
    Ref<RigidBody> carrier;  ///< the body that this one is locked onto
    Vec3 velocity;
    Vec3 angularVelocity;
    std::optional<Vec3> chosenCenter;
    Vec3 shapeCenter;
    Pushes pushes;
};

}  // namespace Ovyn
