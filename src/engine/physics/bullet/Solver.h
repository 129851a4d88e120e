#pragma once

#include "engine/physics/bullet/Conversions.h"

namespace Ovyn {

/// Bullet's world with the pieces it is made of. It has no gravity: bodies come to it with their motion for the step.
class Solver {
public:
    Solver();

    btDynamicsWorld& World() { return world; }
    btBroadphaseInterface& Broadphase() { return broadphase; }
    btDispatcher& Dispatcher() { return dispatcher; }
    void Run(float seconds) { world.stepSimulation(seconds, 0); }

private:
    /// Keeps jointed bodies from colliding.
    struct PairDispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    /// Leaves the velocities of kinematic bodies as they were given.
    struct DynamicsWorld : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void saveKinematicState(btScalar) override {}
    };

    btDefaultCollisionConfiguration configuration;
    PairDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraintSolver;
    DynamicsWorld world{&dispatcher, &broadphase, &constraintSolver, &configuration};
};

}  // namespace Ovyn
