#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/Time.h"
#include "game/play/ai/AICarDriver.h"

namespace Ovyn::CarAI {
namespace {

constexpr int kReplanEveryNFrames = 15;
constexpr float kPathSteeringGain = 1.5f;
constexpr Color kHitColor{1, 0, 0, 1};

/// A ray to the right, and its mirror image.
struct RayPair {
    float angle;
    float AICarDriver::* length;
    float swerve;  ///< the steering away from something right at the car
    bool brakesWhenBothHit;
    Color color;
};

constexpr RayPair kRays[] = {
    {25, &AICarDriver::WideRayLength, 0.5f, true, {0, 0, 1, 1}},
    {7, &AICarDriver::TightRayLength, 1, false, {0, 1, 1, 1}},
    {90, &AICarDriver::SideRayLength, 1, false, {0, 1, 0, 1}},
};

Vec3 Heading(const SceneObject& car, float angle) {
    return AngleAxis(angle, car.Up()) * car.Forward();
}

}  // namespace

bool AICarDriver::AimAtTarget() {
    if (!FollowTarget) {
        Log::Warning(
            "[AICarDriver] FollowTarget has not been assigned, You probably need to assign the FollowTarget variable "
            "first.");
        return false;
    }
    distanceToTarget = Distance(Node().Position(), FollowTarget->Position());
    // A due frame may pass without a step of this driver: at 60 frames a second a sixth of them have no physics step,
    // and every tenth is its rest. The way is then planned at its next step, or a driver could never plan at all.
    const int latestDueFrame = Time::Frame() - (Time::Frame() + instanceUpdateCounter) % kReplanEveryNFrames;
    if (std::exchange(plannedForFrame, latestDueFrame) != latestDueFrame) SetDestination(FollowTarget->Position());
    return true;
}

bool AICarDriver::AimAtWaypoint() {
    if (!WaypointsContainer || WaypointsContainer->Count() == 0) {
        Log::Error("{}",
                   WaypointsContainer ? "[AICarDriver] WaypointsContainer doesn't have any waypoints." : kNoWaypoints);
        return false;
    }
    const Vec3 position = Node().Position();
    const Vec3 goal = WaypointsContainer->PositionOf(currentWaypoint);
    distanceToTarget = Distance(position, goal);
    SetDestination(goal);
    if (Length(ProjectOnPlane(goal - position, kUp)) < static_cast<float>(SkipWaypointRadius)) {
        currentWaypoint = WaypointsContainer->Following(currentWaypoint);
    }
    if (OnWaypointNavigationUpdate) {
        const float distance = Distance(position, WaypointsContainer->PositionOf(CurrentWaypoint));
        OnWaypointNavigationUpdate(CurrentWaypoint, distance, Laps + 1);
    }
    return true;
}

void AICarDriver::SetDestination(const Vec3& point) {
    if (!agent) return;
    agent->Node().SetActive(true);
    if (agent->IsActiveAndEnabled() && agent->IsOnMesh()) {
        agent->SetDestination(point);
    } else {
        RefreshNavAgent();
    }
}

float AICarDriver::PathSteering() const {
    return agent ? Clamp(Node().DirectionToLocal(agent->DesiredVelocity()).x * kPathSteeringGain, -1, 1) : 0;
}

Vec3 AICarDriver::RayOrigin() const {
    return Node().Position() + Node().Forward() * CarFrontPoint() + RaycastsOffset;
}

// The rays start inside the car, so they look past its own bumper and doors.
std::optional<float> AICarDriver::Clearance(const Vec3& direction, float length) const {
    const auto hit = Physics::RaycastPast(Node(), RayOrigin(), direction, length, ObstacleLayers, Triggers::Ignore);
    if (!hit) return {};
    return Clamp01(hit->Distance / length);
}

bool AICarDriver::CastRays() {
    raycastsInput = 0;
    bool isBlocked = false;
    for (const RayPair& ray : kRays) {
        int hits = 0;
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 direction = Heading(Node(), ray.angle * side);
            const std::optional<float> clearance = Clearance(direction, this->*ray.length);
            DebugLines::Ray(RayOrigin(), direction * (this->*ray.length), clearance ? kHitColor : ray.color);
            if (!clearance) continue;
            raycastsInput -= side * ray.swerve * (1 - *clearance);
            ++hits;
        }
        isBlocked = isBlocked || (ray.brakesWhenBothHit && hits == 2);
    }
    return isBlocked;
}

void AICarDriver::OnDrawGizmos() {
    for (const RayPair& ray : kRays) {
        for (const float angle : {ray.angle, -ray.angle}) {
            DebugLines::Ray(RayOrigin(), Heading(Node(), angle) * (this->*ray.length), ray.color);
        }
    }
}

}  // namespace Ovyn::CarAI
