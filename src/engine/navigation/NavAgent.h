#pragma once

#include "engine/navigation/Navigation.h"

namespace Ovyn {

/// Tells the way from its object to a destination. It never moves the object: whatever carries it steers by
/// `DesiredVelocity`, and the path follows.
class NavAgent : public Component {
public:
    float Speed = 1;
    /// The agent has arrived, and heads past a corner, within this many metres of it.
    float Radius = 1;
    std::string AgentType = "Car";
    std::uint32_t AreaMask = Navigation::kAllAreas;

    static void Describe(Description<NavAgent>& type);

    bool IsOnMesh() const;
    /// Answers whether there is a path.
    bool SetDestination(const Vec3& point);
    /// False before a destination is set, after arriving, and after the agent was disabled.
    bool HasPath();
    const NavPath& Path();
    /// Level, towards the next corner, `Speed` long; zero without a path.
    Vec3 DesiredVelocity();

    void OnDisable() override;

private:
    void PlanIfMoved();
    void Plan();

    std::optional<Vec3> destination;
    Vec3 plannedFrom;
    NavPath path;
};

}  // namespace Ovyn
