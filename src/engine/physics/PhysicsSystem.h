#pragma once

#include <memory>

#include "engine/scene/World.h"

namespace Ovyn {

class Simulation;

/// Moves the bodies and reports what touches. In a world without it they stay put, and casts hit nothing.
class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    void BeforePhysicsStep() override;
    void PhysicsStep() override;
    void EndPhysics() override;

private:
    std::unique_ptr<Simulation> simulation;
};

}  // namespace Ovyn
