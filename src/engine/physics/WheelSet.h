#pragma once

#include <functional>
#include <span>

#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"

namespace Ovyn {

inline constexpr float kGravity = 9.81f;  // m/s²

/// How a body moves, and how it answers an impulse. All in the world's axes.
struct BodyMotion {
    Vec3 Center;
    Vec3 Velocity;
    Vec3 AngularVelocity;
    float InverseMass = 0;
    Mat3 InverseInertia{0};

    Vec3 VelocityAt(const Vec3& point) const { return Velocity + Cross(AngularVelocity, point - Center); }
    void Push(const Vec3& impulse, const Vec3& point);
    /// The mass that a push at the point along a unit direction meets; 0 for a body that nothing moves.
    float MassAt(const Vec3& point, const Vec3& direction) const;
};

/// The wheels of one body. Each step it finds the ground under them, and changes the body's motion by what springs and
/// tyres do.
class WheelSet {
public:
    using GroundFinder = std::function<std::optional<RaycastHit>(const Ray& ray, float length)>;

    bool IsEmpty() const { return corners.empty(); }
    void Assign(std::span<WheelCollider* const> wheels);
    void Remove(const WheelCollider& wheel);

    /// A box that holds every cast that `Sense` makes for the ground; empty without wheels.
    Bounds GroundReach() const;
    /// Before gravity and pushes are added to the motion.
    void Sense(const BodyMotion& motion, const SceneObject& body, float mass, const GroundFinder& findGround);
    void Act(BodyMotion& motion);

private:
    /// A bounded impulse that brings one point of the body to a speed along one direction.
    struct Hold {
        Vec3 Point, Direction;
        float Speed = 0;
        float Least = 0, Most = 0;  // N·s
        float Impulse = 0;

        void Tighten(BodyMotion& motion);
    };

    struct Corner {
        WheelCollider* Wheel = nullptr;
        Vec3 Up, Forward, Right;  // the last two lie in the ground
        Vec3 GroundVelocity;
        Vec3 Sliding;  // of the contact over the ground: right, along the normal, forward
        Hold Stop, Side, Parking;
    };

    void ShareWeight(const BodyMotion& motion, const SceneObject& body, float mass);
    static void FindGround(Corner& corner, const BodyMotion& motion, const GroundFinder& findGround);
    static void Spring(Corner& corner, BodyMotion& motion);
    static void Grip(Corner& corner, BodyMotion& motion, int substeps);
    static WheelSpin SpinOf(const WheelCollider& wheel);
    static void TakeSpin(WheelCollider& wheel, const WheelSpin& spin);
    void TightenAll(BodyMotion& motion, std::initializer_list<Hold Corner::*> holds);
    int Substeps(float speed) const;

    std::vector<Corner> corners;
};

}  // namespace Ovyn
