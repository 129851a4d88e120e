/*
 * Carries the physics world through its steps: it keeps a proxy for each enlisted body, collider
 * and joint, lets Bullet move the bodies, and hands what touched to `touches`. Adding or removing
 * only marks what is out of date; `Synchronize` later seats riders, assigns colliders and wheels
 * to bodies and takes in the objects' poses. `Step` builds on that in a fixed order: joints,
 * accelerations, one or more solver runs, the resulting poses, then trigger overlaps and the
 * report. Raw pointers to proxies are held in several places, so a removal has to clear them
 * before the proxy is destroyed.
 */
#include "engine/physics/bullet/Simulation.h"

#include "engine/core/Assets.h"

namespace Ovyn {
namespace {

/// A body that goes further in one run of the solver can end up too deep in a wall to be pushed back, in metres.
constexpr float kLongestStride = 0.35f;
// Together with the stride above, this covers 0.35 * 6 = 2.1 m in a step; a faster body still gets
// 6 runs, each with a longer stride.
constexpr int kMostSolverRuns = 6;

// Bullet's pair callbacks are plain functions that are handed no world, so they reach the
// collision layers through this.
Simulation* current = nullptr;

}  // namespace

Simulation::Simulation() : layers(Assets::Load<CollisionLayers>("Collision-Layers")) {
    current = this;
}

Simulation::~Simulation() {
    current = nullptr;
}

Simulation* Simulation::Current() {
    return current;
}

void Simulation::Add(RigidBody& body) {
    // The proxies live on the heap, so the raw pointers kept here and in `bodyByObject` stay good
    // when the vector grows or `Regroup` reorders it.
    body.proxy = bodies.emplace_back(std::make_unique<BodyProxy>(body, solver.World())).get();
    bodyByObject[&body.Node()] = body.proxy;
    // An empty version equals no hierarchy version, which forces the next `Synchronize` to regroup
    // even if the hierarchy itself did not change.
    groupedVersion.reset();
    hasNews = true;
}

void Simulation::Add(Collider& collider) {
    collider.proxy = colliders.emplace_back(std::make_unique<ColliderProxy>(collider, solver.World())).get();
    groupedVersion.reset();
    hasNews = true;
}

void Simulation::Add(WheelCollider& wheel) {
    wheels.push_back(&wheel);
    groupedVersion.reset();
}

void Simulation::Add(Joint& joint) {
    joints.push_back(std::make_unique<JointProxy>(joint, solver.World()));
}

// Joints, colliders and riders let go of the proxy first, as erasing it from `bodies` destroys it.
// Its colliders are left without a body until the next regrouping, which may find them another one
// further up.
void Simulation::Remove(RigidBody& body) {
    BodyProxy* proxy = std::exchange(body.proxy, nullptr);
    for (const auto& joint : joints) {
        if (joint->Involves(*proxy)) joint->Release();
    }
    for (const auto& collider : colliders) {
        if (collider->Body == proxy) collider->MoveTo(nullptr);
    }
    for (const auto& rider : bodies) {
        if (rider->Carrier() == &body) rider->RideOn(nullptr);
    }
    body.carrier = nullptr;
    bodyByObject.erase(&body.Node());
    std::erase_if(bodies, [=](const auto& each) { return each.get() == proxy; });
    groupedVersion.reset();
    hasNews = true;
}

void Simulation::Remove(Collider& collider) {
    const ColliderProxy* proxy = std::exchange(collider.proxy, nullptr);
    // Has to come before the erasure, since the search needs the proxy's bounds. A collider
    // without a proxy passes through here with nothing erased.
    if (proxy) WakeBodiesOn(*proxy);
    std::erase_if(colliders, [=](const auto& each) { return each.get() == proxy; });
    hasNews = true;
}

void Simulation::Remove(WheelCollider& wheel) {
    std::erase(wheels, &wheel);
    // Which body holds the wheel is not noted here, so each is asked to drop it.
    for (const auto& body : bodies) body->Wheels.Remove(wheel);
}

void Simulation::Remove(Joint& joint) {
    std::erase_if(joints, [&](const auto& each) { return &each->Source == &joint; });
}

void Simulation::Reshape(ColliderProxy& collider) {
    collider.NeedsShape = hasNews = true;
}

// A body asleep on the support would otherwise go on hanging in the air once that is gone. The
// search goes by boxes, so bodies that are merely close are woken as well.
void Simulation::WakeBodiesOn(const ColliderProxy& support) {
    if (!support.HasShape() || support.IsTrigger()) return;
    ForEachNear(support.WorldBounds(), [](const ColliderProxy& other) {
        if (other.Body) other.Body->Bullet().activate();
    });
}

bool Simulation::LayersMeet(const Component& a, const Component& b) const {
    // Without a layer table, all layers meet.
    return !layers || layers->Meet(a.Node().Layer, b.Node().Layer);
}

BodyProxy* Simulation::BodyOn(const SceneObject& object) const {
    const auto found = bodyByObject.find(&object);
    return found == bodyByObject.end() ? nullptr : found->second;
}

BodyProxy* Simulation::NearestBody(const SceneObject* object) const {
    // The search begins at the object itself, so a body on the collider's own object comes before
    // one on a parent.
    for (; object; object = object->Parent()) {
        if (BodyProxy* body = BodyOn(*object)) return body;
    }
    return nullptr;
}

// Follows the whole chain: if A rides on B and B on C, a collider below A belongs to C.
BodyProxy* Simulation::MoverOf(const SceneObject& object) const {
    BodyProxy* body = NearestBody(&object);
    while (body && body->Carrier()) body = body->Carrier()->proxy;
    return body;
}

// Riders are seated before the version is compared, because a change of seat clears it and so
// brings about a regrouping in this same call. Colliders follow only after that, when each knows
// its body.
void Simulation::Synchronize() {
    hasNews = false;
    SeatRiders();
    if (groupedVersion != SceneObject::HierarchyVersion()) Regroup();
    for (const auto& body : bodies) body->FollowObject();
    for (const auto& collider : colliders) collider->Follow();
    for (const auto& body : bodies) body->Assemble();
}

// A body rides while a joint on its own object names a carrier that is enlisted. Riders found this
// time are listed, and a body that has a carrier but is not on the list is unseated at the end.
void Simulation::SeatRiders() {
    std::vector<BodyProxy*> riders;
    for (const auto& joint : joints) {
        BodyProxy* own = BodyOn(joint->Source.Node());
        if (!own) continue;
        joint->FollowMount(*own);
        RigidBody* carrier = joint->Carrier();
        if (!carrier || !carrier->proxy) continue;

        riders.push_back(own);
        if (own->Carrier() == carrier) continue;
        // Done only on a change of carrier, and before the body is seated; a body already on this
        // carrier was skipped above.
        joint->ReturnToRestPose();
        own->RideOn(carrier);
        groupedVersion.reset();
    }
    // Sorted for the binary search below. A body with two such joints is listed twice, which does
    // no harm there.
    std::ranges::sort(riders);
    for (const auto& body : bodies) {
        if (!body->Carrier() || std::ranges::binary_search(riders, body.get())) continue;
        body->RideOn(nullptr);
        groupedVersion.reset();
    }
}

void Simulation::Regroup() {
    groupedVersion = SceneObject::HierarchyVersion();
    // Sorts the bodies by the number of objects above them: depths 2, 0, 1 come out as 0, 1, 2,
    // and equal depths keep their order. Parents thus take their poses before what hangs below
    // them.
    std::multimap<int, std::unique_ptr<BodyProxy>> byDepth;
    for (auto& body : bodies) {
        int depth = 0;
        for (const SceneObject* above = body->Source.Node().Parent(); above; above = above->Parent()) ++depth;
        byDepth.emplace(depth, std::move(body));
    }
    // Moving the pointers out left `bodies` at its full size with empty slots, so there is one to
    // write to for each entry.
    std::ranges::transform(byDepth, bodies.begin(), [](auto& entry) { return std::move(entry.second); });

    for (const auto& collider : colliders) collider->MoveTo(MoverOf(collider->Source.Node()));
    std::unordered_map<const BodyProxy*, std::vector<WheelCollider*>> wheelsByBody;
    // Wheels without a body gather under the null key, which the loop below does not look up.
    for (WheelCollider* wheel : wheels) wheelsByBody[MoverOf(wheel->Node())].push_back(wheel);
    // The lookup makes an empty list for a body without wheels, so that one is assigned none and
    // keeps no old ones.
    for (const auto& body : bodies) body->Wheels.Assign(wheelsByBody[body.get()]);
}

void Simulation::Constrain() {
    const auto isSimulated = [](const BodyProxy* body) { return body && !body->Carrier(); };
    for (const auto& joint : joints) {
        BodyProxy* own = BodyOn(joint->Source.Node());
        const RigidBody* connected = joint->Source.ConnectedBody;
        // A joint with no connected body is constrained with null for the other side; one whose
        // connected body is not enlisted, or rides on another, is released instead.
        if (isSimulated(own) && (!connected || isSimulated(connected->proxy))) {
            joint->Constrain(*own, connected ? connected->proxy : nullptr);
        } else {
            joint->Release();
        }
    }
}

void Simulation::Step() {
    Synchronize();
    Constrain();
    // The colliders around a body's wheels are looked up once for all the casts of its wheels.
    Nearby nearby;
    for (const auto& body : bodies) {
        bool isGathered = false;
        body->Accelerate([&](const Ray& ray, float length) {
            // Waits for the first cast, so a body that casts no ray costs no search.
            if (!std::exchange(isGathered, true)) Gather(body->Wheels.GroundReach(), nearby);
            return FindGround(*body, nearby, ray, length);
        });
    }

    // Counted after the accelerations, so that it goes by the velocities with which the bodies
    // enter the solver.
    const int runs = SolverRuns();
    for (int run = 0; run < runs; ++run) {
        for (const auto& joint : joints) joint->FollowLeader();
        solver.Run(Time::kPhysicsStep / static_cast<float>(runs));
        // Read after each run, as a contact made in one run may be gone by the end of the next.
        touches.AddContacts(solver.Dispatcher());
    }
    for (const auto& body : bodies) body->TakeResult();
    for (const auto& body : bodies) body->ShowPose(1);
    // Brings the broad phase's boxes up to the new poses, which the overlap search below relies
    // on.
    solver.World().updateAabbs();

    // Fills the list of moving entries that `FindOverlaps` reads, so it has to come first.
    FollowMovers();
    for (const auto& collider : colliders) {
        if (collider->IsTrigger() && collider->IsConvex()) FindOverlaps(*collider);
    }
    touches.Report();
}

void Simulation::ShowPoses(float fraction) {
    // All are looked at before any is moved, as showing a body also moves the objects of those below it.
    for (const auto& body : bodies) body->FollowObject();
    for (const auto& body : bodies) body->ShowPose(fraction);
}

// The step is cut finer only while a fast body has something in its way.
int Simulation::SolverRuns() {
    int runs = 1;
    for (const auto& body : bodies) {
        if (body->Carrier() || !body->IsDynamic()) continue;
        // A stride of 0.8 m gives 0.8 / 0.35 = 2.29, so 3 runs; one of 3 m would need 9 and is
        // held to 6.
        const float stride = body->Bullet().getLinearVelocity().length() * Time::kPhysicsStep;
        const int needed = std::min(static_cast<int>(std::ceil(stride / kLongestStride)), kMostSolverRuns);
        // The count is compared first, which spares the search for a body that could not raise it.
        if (needed > runs && MayHitSomething(*body)) runs = needed;
    }
    return runs;
}

bool Simulation::MayHitSomething(BodyProxy& body) {
    btVector3 min;
    btVector3 max;
    body.Bullet().getAabb(min, max);
    const Vec3 stride = FromBullet(body.Bullet().getLinearVelocity()) * Time::kPhysicsStep;
    // The box is stretched only towards where the body goes: a stride of (0.8, 0, -0.2) moves the
    // upper x by 0.8 and the lower z by -0.2.
    const Bounds way{FromBullet(min) + glm::min(stride, Vec3()), FromBullet(max) + glm::max(stride, Vec3())};

    bool isInTheWay = false;
    ForEachNear(way, [&](const ColliderProxy& other) {
        // The search cannot be broken off, so once something is found the rest are passed over.
        if (isInTheWay || other.IsTrigger() || other.IsMover() || (other.Body && body.Ignores(*other.Body))) return;
        isInTheWay = other.HasSurfaceIn(way);
    });
    return isInTheWay;
}

// The colliders that a body moves but that are not parts of it follow it once its step is taken. With the bodies, they
// and the capsule movers are all that a trigger which stands still can overlap.
void Simulation::FollowMovers() {
    const auto note = [&](const btBroadphaseProxy* entry) {
        if (entry) movingEntries.push_back(static_cast<const btDbvtProxy*>(entry));
    };
    // These are bare pointers into the broad phase, so the list is made anew in each step.
    movingEntries.clear();
    for (const auto& collider : colliders) {
        // A part of a body has no need of a note of its own: the body's entry, noted below, stands
        // for it.
        if (collider->IsPartOfBody() || (!collider->Body && !collider->IsMover())) continue;
        if (collider->Body) collider->Follow();
        note(collider->Entry());
    }
    for (const auto& body : bodies) note(body->Bullet().getBroadphaseHandle());
}

// The broad phase's search for a box comes to just the entries that pass this test, whose volumes are those of its
// trees' leaves: the moving entries that pass it are those among what the search finds.
template <class Visit>
void Simulation::ForEachMovingNear(const Bounds& box, const Visit& visit) const {
    const btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(box.Min), ToBullet(box.Max));
    for (const btDbvtProxy* entry : movingEntries) {
        if (!Intersect(entry->leaf->volume, volume)) continue;
        const Occupant& occupant = Occupant::Of(*static_cast<btCollisionObject*>(entry->m_clientObject));
        // One entry can stand for a whole body, so colliders outside the box are visited too; the
        // visitor has to test each for itself.
        for (const ColliderProxy* collider : occupant.Colliders) visit(*collider);
    }
}

void Simulation::FindOverlaps(const ColliderProxy& trigger) {
    const Bounds box = trigger.WorldBounds();
    const auto test = [&](const ColliderProxy& other) {
        // Two colliders of one body keep their places to each other, and so do two without a body
        // unless the other is a mover: a trigger fixed in the world is not tested against a fixed
        // wall.
        const bool eitherMoves = trigger.Body != other.Body || (!other.Body && other.IsMover());
        if (!eitherMoves || &other == &trigger || !LayersMeet(trigger.Source, other.Source)) return;
        // The cheap tests come first, so that the exact one runs only for convex shapes with a
        // surface in the box.
        if (other.IsConvex() && other.HasSurfaceIn(box) && trigger.Overlaps(other)) touches.AddOverlap(trigger, other);
    };
    // One that stands still tries the few entries of what moves, in place of a search through all that lies around it.
    if (trigger.Body) return ForEachNear(box, test);
    ForEachMovingNear(box, test);
}

}  // namespace Ovyn
