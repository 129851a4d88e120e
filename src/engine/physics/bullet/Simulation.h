#pragma once

#include <span>
#include <unordered_map>

#include "engine/physics/CollisionLayers.h"
#include "engine/physics/bullet/JointProxy.h"
#include "engine/physics/bullet/Solver.h"
#include "engine/physics/bullet/Touches.h"

namespace Ovyn {

/// The physics of one world. Components enlist while they are enabled; what belongs to which body is worked out from
/// the hierarchy before each step, so that their fields can be set in any order.
class Simulation {
public:
    using Filter = std::function<bool(const ColliderProxy&)>;

    Simulation();
    ~Simulation();
    Simulation(const Simulation&) = delete;

    /// None in a world without physics.
    static Simulation* Current();

    void Add(RigidBody& body);
    void Add(Collider& collider);
    void Add(WheelCollider& wheel);
    void Add(Joint& joint);
    void Remove(RigidBody& body);
    void Remove(Collider& collider);
    void Remove(WheelCollider& wheel);
    void Remove(Joint& joint);
    void Reshape(ColliderProxy& collider);

    bool LayersMeet(const Component& a, const Component& b) const;

    void Step();
    /// Moves the bodies' objects that far from their poses before the last step to those after it.
    void ShowPoses(float fraction);

    /// Takes in what was added or reshaped since the last step, for a query in between.
    void CatchUp();
    /// The collider's shape where its object is now; none for one that is disabled.
    ColliderProxy* Updated(const Collider& collider);
    /// A radius of 0 casts a ray.
    std::optional<RaycastHit> Cast(const Ray& ray, float length, float radius, const Filter& filter);
    /// Every collider whose box, or whose body's, overlaps this one.
    void ForEachNear(const Bounds& box, const std::function<void(const ColliderProxy&)>& visit);

private:
    /// The part of a ray that a cast covers; none for a ray that cannot be cast.
    struct Segment {
        btVector3 From, To;
        float Length = 0;  // m

        static std::optional<Segment> Of(const Ray& ray, float length);
    };

    /// What the broad phase holds within a box, in the order in which a cast through the whole world comes to it.
    struct Nearby {
        Bounds Box;
        std::vector<const btDbvtProxy*> Entries;
    };

    /// Hands every collider whose box the way passes, in the broad phase's order, to `core(collider, way, nearest)`,
    /// which answers whether it replaced the nearest hit so far.
    template <class Core>
    std::optional<RaycastHit> CastThrough(const Ray& ray, float length, float radius, const Core& core);
    void Gather(const Bounds& box, Nearby& nearby);
    /// As `CastThrough` with a radius of 0, among what is nearby: for a ray that lies in its box, the same.
    template <class Core>
    std::optional<RaycastHit> CastNear(const Nearby& nearby, const Ray& ray, float length, const Core& core);
    void Synchronize();
    void Regroup();
    void SeatRiders();
    void Constrain();
    BodyProxy* BodyOn(const SceneObject& object) const;
    BodyProxy* NearestBody(const SceneObject* object) const;
    /// The nearest body, or what that rides on.
    BodyProxy* MoverOf(const SceneObject& object) const;
    std::optional<RaycastHit> FindGround(const BodyProxy& body, const Nearby& nearby, const Ray& ray, float length);
    int SolverRuns();
    bool MayHitSomething(BodyProxy& body);
    void FollowMovers();
    void FindOverlaps(const ColliderProxy& trigger);
    /// Every collider in each of the moving entries that overlap the box.
    template <class Visit>
    void ForEachMovingNear(const Bounds& box, const Visit& visit) const;
    void WakeBodiesOn(const ColliderProxy& support);

    std::shared_ptr<const CollisionLayers> layers;
    Solver solver;
    std::vector<std::unique_ptr<BodyProxy>> bodies;  // those above others first
    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<JointProxy>> joints;
    std::vector<WheelCollider*> wheels;
    std::unordered_map<const SceneObject*, BodyProxy*> bodyByObject;
    /// The broad phase's entries of the bodies, and of the colliders that a body or the game moves by themselves, after
    /// this step.
    std::vector<const btDbvtProxy*> movingEntries;
    Touches touches;
    std::optional<unsigned> groupedVersion;
    bool hasNews = false;
};

}  // namespace Ovyn
