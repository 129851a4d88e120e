/*
 * Collects which colliders touch in a step and tells their components at its end. `AddContacts`
 * runs after each solver run and `AddOverlap` for each trigger overlap found; `Report` then
 * compares both sets with those of the step before, which decides between enter, stay and exit.
 * Hooks can destroy colliders and objects, so the sides are checked again before each call.
 */
#include "engine/physics/bullet/Touches.h"

namespace Ovyn {
namespace {

constexpr float kTouchingGap = 0.005f;  // m

Vec3 EntryVelocity(const ColliderProxy& collider, const Vec3& point) {
    return collider.Body ? collider.Body->EntryVelocityAt(point) : Vec3();
}

}  // namespace

Touches::Touch& Touches::Find(Pairs& pairs, const ColliderProxy& a, const ColliderProxy& b) {
    // Puts the lower id first, so a pair has one key whichever way round it comes: 7 and 3 are
    // filed as 3 and 7. The first side of an overlap is therefore not always the trigger.
    if (b.Source.Id() < a.Source.Id()) return Find(pairs, b, a);
    const auto sideOf = [](const ColliderProxy& collider) {
        return Side{collider.Source, collider.Body ? &collider.Body->Source.Node() : nullptr};
    };
    // A pair already filed is returned as it is, with what it has gathered so far.
    return pairs.try_emplace({a.Source.Id(), b.Source.Id()}, Touch{sideOf(a), sideOf(b)}).first->second;
}

void Touches::AddContacts(btDispatcher& dispatcher) {
    // Lets `AddPoint` tell the first point of a pair in this run from those that follow.
    ++run;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) AddPoint(manifold, manifold.getContactPoint(j));
    }
}

void Touches::AddPoint(const btPersistentManifold& manifold, const btManifoldPoint& point) {
    const ColliderProxy* a = Occupant::Of(*manifold.getBody0()).At(point.m_index0);
    const ColliderProxy* b = Occupant::Of(*manifold.getBody1()).At(point.m_index1);
    // A point further apart than the gap still counts if it pushed: the bodies did meet during the
    // run.
    if (!a || !b || (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0)) return;

    Touch& touch = Find(contacts, *a, *b);
    // Bullet's normal points from its second body to its first. The sign turns it towards the
    // touch's first side, whichever of the two that is.
    const float facing = touch.First.Collider.Get() == &a->Source ? 1 : -1;
    const Vec3 position = FromBullet(point.getPositionWorldOnB());
    const Vec3 normal = FromBullet(point.m_normalWorldOnB) * facing;
    // Points and velocity are those of the last run in which the pair touched, while the impulse
    // adds up over all: runs with 2, 1 and 1 report 4.
    if (std::exchange(touch.Run, run) != run) {
        touch.Points.clear();
        // In either order this is the second side's velocity less the first's.
        touch.RelativeVelocity = (EntryVelocity(*b, position) - EntryVelocity(*a, position)) * facing;
    }
    touch.Points.push_back({position, normal});
    touch.Impulse += normal * point.getAppliedImpulse();
}

void Touches::AddOverlap(const ColliderProxy& trigger, const ColliderProxy& other) {
    Find(overlaps, trigger, other);
}

void Touches::Report() {
    // Empties `contacts` for the next step before a hook is called, keeps this step's as the last
    // ones and leaves the previous step's to compare with.
    const Pairs contactsBefore = std::exchange(lastContacts, std::exchange(contacts, {}));
    for (const auto& [pair, touch] : contactsBefore) {
        // An exit carries only the two sides, as the old points and impulse no longer hold.
        if (!lastContacts.contains(pair))
            TellContact({touch.First, touch.Second}, Hook::ContactExit, &Component::OnContactExit);
    }
    for (const auto& [pair, touch] : lastContacts) {
        contactsBefore.contains(pair) ? TellContact(touch, Hook::ContactStay, &Component::OnContactStay)
                                      : TellContact(touch, Hook::ContactEnter, &Component::OnContactEnter);
    }

    const Pairs overlapsBefore = std::exchange(lastOverlaps, std::exchange(overlaps, {}));
    for (const auto& [pair, touch] : overlapsBefore) {
        if (!lastOverlaps.contains(pair)) TellOverlap(touch, Hook::TriggerExit, &Component::OnTriggerExit);
    }
    for (const auto& [pair, touch] : lastOverlaps) {
        overlapsBefore.contains(pair) ? TellOverlap(touch, Hook::TriggerStay, &Component::OnTriggerStay)
                                      : TellOverlap(touch, Hook::TriggerEnter, &Component::OnTriggerEnter);
    }
}

std::vector<Ref<Component>> Touches::Listeners(const Side& side, Hook hook) {
    std::vector<Ref<Component>> listeners;
    const auto gather = [&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (component->Overrides(hook)) listeners.emplace_back(*component);
        }
    };
    if (!side.Collider) return listeners;
    gather(side.Collider->Node());
    // The body's object is left out when the collider sits on it, or its components would be told
    // twice.
    if (side.Body && side.Body.Get() != &side.Collider->Node()) gather(*side.Body);
    return listeners;
}

// Any hook may destroy or switch off what a later one would be told about, so each is looked at afresh.
void Touches::TellContact(const Touch& touch, Hook hook, void (Component::*method)(const Contact&)) {
    const auto tell = [&](const Side& own, const Side& other, float facing) {
        for (Component* listener : Listeners(own, hook)) {
            if (!listener || !listener->IsActiveAndEnabled() || !own.Collider || !other.Collider) continue;
            // Made anew for each listener, so the normals can be turned for its side without
            // changing the touch itself.
            Contact contact{own.Collider, other.Collider, touch.Points, touch.Impulse * facing,
                            touch.RelativeVelocity * facing};
            for (ContactPoint& point : contact.Points) point.Normal *= facing;
            Guarded(listener, [&] { (listener->*method)(contact); });
        }
    };
    // The touch is stored as the first side sees it; for the second, normals, impulse and velocity
    // are reversed.
    tell(touch.First, touch.Second, 1);
    tell(touch.Second, touch.First, -1);
}

void Touches::TellOverlap(const Touch& touch, Hook hook, void (Component::*method)(Collider&)) {
    const auto tell = [&](const Side& own, const Side& other) {
        for (Component* listener : Listeners(own, hook)) {
            if (!listener || !listener->IsActiveAndEnabled() || !other.Collider) continue;
            Guarded(listener, [&] { (listener->*method)(*other.Collider); });
        }
    };
    tell(touch.First, touch.Second);
    tell(touch.Second, touch.First);
}

}  // namespace Ovyn
