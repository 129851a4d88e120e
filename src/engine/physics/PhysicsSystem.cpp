/*
 * Forwards the phases of a physics step to the simulation that it owns, and shows poses before the
 * step and after the last.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/bullet/Simulation.h"

namespace Ovyn {

PhysicsSystem::PhysicsSystem() : simulation(std::make_unique<Simulation>()) {}

// Defined here because `unique_ptr` needs the complete `Simulation` to delete it, and the header
// only declares that class.
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::BeforePhysicsStep() {
    simulation->ShowPoses(1);
}

void PhysicsSystem::PhysicsStep() {
    simulation->Step();
}

void PhysicsSystem::EndPhysics() {
    simulation->ShowPoses(Time::StepFraction());
}

}  // namespace Ovyn
