// The driving laws: from the way ahead to steering, throttle and brake.
#include "engine/navigation/NavAgent.h"
#include "game/vehicle/ai/TolvexAiCarController.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn {
namespace {

using Ai = TolvexAiCarController;

constexpr int kWaypointDetectorRadius = 100;
constexpr float kSteeringGain = 1.5f;
constexpr float kCorneringSpeed = 30;  // km/h above which turning slows the car
constexpr float kApproachSpeed = 30;   // km/h at which the approach is as long as the passing distance
constexpr float kSlightestPedal = 0.05f;
constexpr float kHoldingSpeed = 5;  // km/h
constexpr float kHoldingBrake = 0.5f;

}  // namespace

void Ai::Stop() {
    // Clears what the last driving step left; SetPedals releases the handbrake when a mode drives
    // again.
    steerInput = throttleInput = brakeInput = 0;
    handbrakeInput = 1;
}

void Ai::Navigation() {
    // FinishInputs is skipped for a stopped car, so brake zones, rays and backing out do not touch
    // its inputs.
    RunMode() ? FinishInputs() : Stop();
}

bool Ai::RunMode() {
    switch (navigationMode) {
        case NavigationMode::FollowWaypoints: return FollowWaypoints();
        case NavigationMode::ChaseTarget: return ChaseTarget();
        case NavigationMode::FollowTarget: return FollowTarget();
    }
    return true;
}

float Ai::NavigatorSteering() const {
    // The agent's desired velocity serves as a direction, so a sideways part of about 0.67 already
    // asks for full steering.
    return Clamp(Node().DirectionToLocal(navigator->DesiredVelocity()).x * kSteeringGain, -1, 1);
}

/// 1 up to nine tenths of the maximum speed, and 0 at it.
float Ai::SpeedFactor() const {
    // With a maximum of 100 km/h, a speed of 95 gives 10 * 0.05 = 0.5.
    return Clamp01(10 * (1 - RatioOrZero(carController->speed, maximumSpeed)));
}

void Ai::SetPedals(float throttle, float brake) {
    // Full steering above 30 km/h takes a third off the throttle and adds a third to the brake.
    // The sums may leave 0 to 1; FinishInputs clamps them.
    const float slowDown = carController->speed > kCorneringSpeed ? std::abs(NavigatorSteering()) / 3 : 0;
    throttleInput = throttle - slowDown;
    brakeInput = brake + slowDown;
    handbrakeInput = 0;
}

bool Ai::HasWaypoints() const {
    if (!waypointsContainer) {
        Log::Error("Waypoints Container Couldn't Found!");
        return false;
    }
    // This edits the container itself, which other drivers may share, and moves later waypoints
    // down. The index is therefore checked again before use.
    std::erase_if(waypointsContainer->waypoints, [](const TolvexCarWaypoint* waypoint) { return !waypoint; });
    if (waypointsContainer->waypoints.empty()) Log::Error("Waypoints Container Doesn't Have Any Waypoints!");
    return !waypointsContainer->waypoints.empty();
}

bool Ai::FollowWaypoints() {
    SetDetectorRadius(kWaypointDetectorRadius);
    if (!HasWaypoints() || (stopAfterLap && lap >= stopLap)) return false;

    const auto& waypoints = waypointsContainer->waypoints;
    if (currentWaypointIndex < 0 || currentWaypointIndex >= std::ssize(waypoints)) currentWaypointIndex = 0;
    const TolvexCarWaypoint& waypoint = *waypoints[currentWaypointIndex];
    const float distance = Distance(Node().Position(), waypoint.Node().Position());
    const auto passDistance = static_cast<float>(nextWaypointPassDistance);
    // Gives the agent its first destination; after that PassWaypoint sets the next one.
    if (!navigator->HasPath()) navigator->SetDestination(waypoint.Node().Position());
    // The index may move on here, but the rest of this step still uses the speed and distance of
    // the waypoint just reached.
    if (distance < passDistance) PassWaypoint();

    const float excess = carController->speed - waypoint.targetSpeed;
    // The approach grows with speed: with a passing distance of 20 m it is 40 m long at 60 km/h.
    // There a car 10 km/h too fast brakes fully, and one 0.5 too slow gets half throttle, scaled
    // by the speed factor.
    if (distance < carController->speed / kApproachSpeed * passDistance) {
        SetPedals(Clamp01(-excess) * SpeedFactor(), Clamp01(excess));
    } else {
        SetPedals(SpeedFactor(), 0);
    }
    return true;
}

void Ai::PassWaypoint() {
    const auto& waypoints = waypointsContainer->waypoints;
    ++totalWaypointPassed;
    // Going from the last waypoint back to the first is what counts as a lap.
    if (++currentWaypointIndex == std::ssize(waypoints)) {
        currentWaypointIndex = 0;
        ++lap;
    }
    if (navigator->IsOnMesh()) navigator->SetDestination(waypoints[currentWaypointIndex]->Node().Position());
}

bool Ai::ChaseTarget() {
    SetDetectorRadius(chaseDistance);
    if (!targetChase) return false;

    if (navigator->IsOnMesh()) navigator->SetDestination(targetChase->Position());
    // There is no slowing down near the target; only the speed limit and turning ease the
    // throttle.
    SetPedals(SpeedFactor(), 0);
    return true;
}

// Inside the following distance the car rolls off, and brakes the harder the closer it comes.
bool Ai::FollowTarget() {
    SetDetectorRadius(startFollowDistance);
    if (!targetChase) return false;

    if (navigator->IsOnMesh()) navigator->SetDestination(targetChase->Position());
    // Measured along the path, not straight across. With a stopping distance of 30 m, 27 m of path
    // gives a room of 0.9, so throttle 0.4 and brake 0.5 before the speed and turning terms. From
    // 25 m inwards there is no throttle.
    const float room = InverseLerp(0, static_cast<float>(stopFollowDistance), GetPathLength(navigator->Path()));
    SetPedals(Lerp(-5, 1, room) * SpeedFactor(), Lerp(5, 0, room));
    if (throttleInput < kSlightestPedal) throttleInput = 0;
    if (brakeInput < kSlightestPedal) brakeInput = 0;
    return true;
}

void Ai::FinishInputs() {
    const float speed = carController->speed;
    const bool isSpeedingInZone = targetBrake && speed > targetBrake->targetSpeed &&
                                  Distance(Node().Position(), targetBrake->Node().Position()) < targetBrake->distance;
    // Backing out also works through a full brake: it puts the standing car into reverse, and
    // FeedRUZ then swaps the pedals so that it drives. That is why the handbrake rule below leaves
    // this case out.
    const bool mustBrake = isSpeedingInZone || reversingNow;
    throttleInput = mustBrake ? 0 : Clamp01(throttleInput);
    brakeInput = mustBrake ? 1 : Clamp01(brakeInput);

    const float steering = ignoreWaypointNow ? rayInput : NavigatorSteering() + rayInput;
    // A direction of -1 mirrors the steering, since a car rolling backwards swings its nose the
    // other way.
    steerInput = Clamp(steering, -1, 1) * static_cast<float>(carController->direction);

    // The foot brake would put a standing car into reverse.
    if (!reversingNow && brakeInput >= kHoldingBrake && speed < kHoldingSpeed) {
        brakeInput = 0;
        handbrakeInput = 1;
    }
}

}  // namespace Ovyn
