#pragma once

#include <map>

#include "engine/physics/Contact.h"
#include "engine/physics/bullet/BodyProxy.h"

namespace Ovyn {

/// Which colliders touch or overlap in a step, against the step before: the source of every contact and trigger hook.
class Touches {
public:
    /// After each run of the solver.
    void AddContacts(btDispatcher& dispatcher);
    void AddOverlap(const ColliderProxy& trigger, const ColliderProxy& other);
    /// Calls the hooks, and starts the next step's lists.
    void Report();

private:
    /// One collider of a pair, with the object of the body that moved it.
    struct Side {
        Ref<Ovyn::Collider> Collider;
        Ref<SceneObject> Body;
    };

    /// As the first side sees it.
    struct Touch {
        Side First, Second;
        std::vector<ContactPoint> Points;
        Vec3 Impulse, RelativeVelocity;
        int Run = -1;  // of the solver, which the points are from
    };

    using Pairs = std::map<std::pair<ObjectId, ObjectId>, Touch>;

    static Touch& Find(Pairs& pairs, const ColliderProxy& a, const ColliderProxy& b);
    void AddPoint(const btPersistentManifold& manifold, const btManifoldPoint& point);
    static std::vector<Ref<Component>> Listeners(const Side& side, Hook hook);
    static void TellContact(const Touch& touch, Hook hook, void (Component::*method)(const Contact&));
    static void TellOverlap(const Touch& touch, Hook hook, void (Component::*method)(Collider&));

    Pairs contacts, lastContacts;
    Pairs overlaps, lastOverlaps;
    int run = 0;
};

}  // namespace Ovyn
