/*
 * Keeps a path from the object to its destination and derives a steering velocity from it.
 * SetDestination plans for a new destination; after that, HasPath, Path and DesiredVelocity plan
 * again once the object is more than kReplanDistance from where the last plan began.
 */
#include "engine/navigation/NavAgent.h"

namespace Ovyn {
namespace {

constexpr float kReplanDistance = 1;  // m that the agent or its destination moves before the path is planned again

Vec3 Level(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace

void NavAgent::Describe(Description<NavAgent>& type) {
    OVYN_FIELDS(type, Speed, Radius, AgentType, AreaMask);
}

bool NavAgent::IsOnMesh() const {
    const NavMesh* mesh = Navigation::MeshFor(AgentType, AreaMask);
    return IsActiveAndEnabled() && mesh && mesh->Sample(Node().Position(), NavMesh::kStartReach);
}

bool NavAgent::SetDestination(const Vec3& point) {
    if (!IsActiveAndEnabled()) return false;
    // A shift of up to 1 m keeps the stored destination and its path, which saves a search. Small
    // shifts still add up, because they are measured from the stored point.
    if (!destination || Distance(*destination, point) > kReplanDistance || path.Status == PathStatus::Invalid) {
        destination = point;
        Plan();
    }
    return HasPath();
}

bool NavAgent::HasPath() {
    const std::vector<Vec3>& corners = Path().Corners;
    return !corners.empty() && Length(Level(corners.back() - Node().Position())) > Radius;
}

const NavPath& NavAgent::Path() {
    PlanIfMoved();
    return path;
}

Vec3 NavAgent::DesiredVelocity() {
    // HasPath may plan again, so it must come before `path` is read. It also ensures that find_if
    // below finds a corner to dereference.
    if (!HasPath()) return {};
    const Vec3 position = Node().Position();
    const auto isAhead = [&](const Vec3& corner) { return Length(Level(corner - position)) > Radius; };
    // The first corner is where the agent stood; the last is ahead, or there would be no path.
    const auto first = path.Corners.size() > 1 ? path.Corners.begin() + 1 : path.Corners.begin();
    return Normalized(Level(*std::find_if(first, path.Corners.end(), isAhead) - position)) * Speed;
}

void NavAgent::OnDisable() {
    destination.reset();
    path = {};
}

void NavAgent::PlanIfMoved() {
    if (destination && Distance(plannedFrom, Node().Position()) > kReplanDistance) Plan();
}

void NavAgent::Plan() {
    const NavMesh* mesh = Navigation::MeshFor(AgentType, AreaMask);
    // Set even when no path is found, so PlanIfMoved tries again only after another metre of
    // movement.
    plannedFrom = Node().Position();
    path = mesh && destination ? mesh->FindPath(plannedFrom, *destination) : NavPath();
}

}  // namespace Ovyn
