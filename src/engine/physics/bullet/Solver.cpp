/*
 * Sets up Bullet's world and settles which pairs collide and how their contacts behave.
 * `PairDispatcher` first drops pairs of bodies that ignore each other, `ShapesMeet` then drops
 * child shapes whose layers do not meet, and `ShapeNewContact` gives each new point its friction
 * and bounce. The three callbacks are globals of Bullet, and `ShapesMeet` needs a current
 * `Simulation` whenever both shapes have a collider.
 */
#include "engine/physics/bullet/Solver.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/bullet/Simulation.h"

namespace Ovyn {
namespace {

// Contacts that close more slowly than this do not bounce, which lets bodies come to rest.
constexpr float kSlowestBounce = 2;  // m/s

const PhysicsMaterial& MaterialAt(const btCollisionObjectWrapper& side, int index) {
    // Static, since a reference to it is returned.
    static const PhysicsMaterial kDefault;
    const ColliderProxy* collider = Occupant::Of(*side.getCollisionObject()).At(index);
    return collider && collider->Source.Material ? *collider->Source.Material : kDefault;
}

bool ShapeNewContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                     const btCollisionObjectWrapper* b, int partB, int indexB) {
    // A mesh is always the second of a pair; for any other shape this does nothing.
    btAdjustInternalEdgeContacts(point, b, a, partB, indexB);

    const PhysicsMaterial& first = MaterialAt(*a, indexA);
    const PhysicsMaterial& second = MaterialAt(*b, indexB);
    // The mean replaces Bullet's product: 0.4 and 0.8 give 0.6, not 0.32.
    point.m_combinedFriction = (first.Friction + second.Friction) / 2;
    point.m_combinedRestitution = (first.Bounciness + second.Bounciness) / 2;
    return true;
}

// Every body is a compound, so each pair of colliders comes by here; a whole compound has no collider.
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* first = static_cast<const Collider*>(a->getUserPointer());
    const auto* second = static_cast<const Collider*>(b->getUserPointer());
    return !first || !second || Simulation::Current()->LayersMeet(*first, *second);
}

}  // namespace

Solver::Solver() {
    gContactAddedCallback = ShapeNewContact;
    gCompoundChildShapePairCallback = ShapesMeet;
    gCompoundCompoundChildShapePairCallback = ShapesMeet;
    world.setGravity({0, 0, 0});
    // Spares sleeping bodies the refresh of their boxes.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
}

bool Solver::PairDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    const BodyProxy* first = Occupant::Of(*a).Body;
    const BodyProxy* second = Occupant::Of(*b).Body;
    return !(first && second && first->Ignores(*second)) && btCollisionDispatcher::needsCollision(a, b);
}

}  // namespace Ovyn
