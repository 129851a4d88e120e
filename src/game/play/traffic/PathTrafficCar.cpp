/*
 * Drives a car from waypoint to waypoint along a lane and hands it back to its controller at the
 * end of the path or when it is stuck out of sight. Init picks the direction and the first target;
 * OnFrame then steers, tests NeedsReset and refreshes visibility and time. Init must have
 * succeeded before IsCarActive is set, since each step reads the controller and its path directly,
 * and Init does not set that flag itself.
 */
#include "game/play/traffic/PathTrafficCar.h"

#include "engine/physics/Physics.h"
#include "engine/render/DebugLines.h"
#include "game/common/values/ActiveCameraHelper.h"
#include "game/play/traffic/TrafficController.h"

namespace Ovyn::TrafficSystem {
namespace {

constexpr int kSegmentsAhead = 3;
constexpr int kLeastSegmentsAhead = 2;
constexpr float kTurnBrake = 5;         // times the car's torque
constexpr float kObstacleGap = 0.5f;    // m at which the car stops dead
constexpr float kStandingSpeed = 0.1f;  // m/s
constexpr float kTippedOverAngle = 60;

}  // namespace

void TrafficCar::Describe(Description<TrafficCar>& type) {
    OVYN_FIELDS(type, CarController, WaypointReachThreshold, SharpTurnThreshold, MaxSpeedAtTurn, ObstacleLayerMask);
    OVYN_FIELDS(type, ForwardCheckRayPosition, ForwardCheckRayDistance, ForceStopSpeed);
    OVYN_STATE(type, MyTrafficController, MoveInReverseOrder, IsCarActive, DriveLane, CarUpdateIndex);
    OVYN_STATE(type, CurrentWaypointIndex, MovementDirection, IsCarVisible);
    type.Method("ResetCar", &TrafficCar::ResetCar);
}

void TrafficCar::LogInvalidPath() {
    Log::Error("[Ovyn][TrafficCar]:Init() provided path is invalid.");
}

void TrafficCar::Init(TrafficController* controller, int startIndex, bool moveInReverseOrder, int lane) {
    MyTrafficController = controller;
    if (!controller || !controller->HasValidPath()) {
        LogInvalidPath();
        Node().SetActive(false);
        return;
    }
    MoveInReverseOrder = moveInReverseOrder;
    MovementDirection = moveInReverseOrder ? -1 : 1;
    CurrentWaypointIndex = startIndex;
    // IndexAhead reads the index and the direction, so both are set first. The car begins by
    // aiming one point beyond its starting one: from 4 at 5, or at 3 in reverse.
    CurrentWaypointIndex = IndexAhead(1);
    DriveLane = lane;
    lastUpdateTime = Time::Now();
}

void TrafficCar::ResetCar() {
    IsCarActive = false;
    CarController->Rigid->SetVelocity({});
    Node().SetActive(false);
    // The controller comes last, so nothing here undoes what it does with the car.
    if (MyTrafficController) MyTrafficController->ResetCar(this);
}

void TrafficCar::OnFrame() {
    // With a CarUpdateIndex of 3 the car thinks on frames 3, 6 and 9; max keeps an index of 0 from
    // dividing by zero.
    if (!IsCarActive || Time::Frame() % std::max(CarUpdateIndex, 1) != 0) return;
    DriveStep();
    if (IsCarActive && NeedsReset()) ResetCar();
    IsCarVisible = Common::ActiveCameraHelper::Instance()->CheckIfVisible(CarController->CarCollider->Bounds());
    lastUpdateTime = Time::Now();
}

const TrafficCarPath& TrafficCar::Path() const {
    return *MyTrafficController->Path;
}

int TrafficCar::IndexAhead(int steps) const {
    const int count = Path().Count();
    // C++ keeps the sign of a remainder, so count is added before the second one: of 10 points,
    // one step back from 0 is -1, then 9.
    return ((CurrentWaypointIndex + steps * MovementDirection) % count + count) % count;
}

Vec3 TrafficCar::PointAhead(int steps) const {
    return Path().GetPoint(IndexAhead(steps), DriveLane, MovementDirection).Position;
}

int TrafficCar::PointsLeft() const {
    if (Path().IsClosedPath) return std::numeric_limits<int>::max();
    return MoveInReverseOrder ? CurrentWaypointIndex : Path().Count() - 1 - CurrentWaypointIndex;
}

float TrafficCar::SteeringToward(const Vec3& direction) const {
    const Vec3 local = Node().DirectionToLocal(direction);
    return Clamp(RatioOrZero(std::atan2(local.x, local.z) * kRadToDeg, CarController->MaxSteerAngle), -1, 1);
}

void TrafficCar::DriveStep() {
    const Vec3 toTarget = PointAhead(0) - Node().Position();
    if (Dot(toTarget, Node().Forward()) < 0) {
        CurrentWaypointIndex = IndexAhead(1);
        return;
    }

    const bool hasArrived = Length(toTarget) < WaypointReachThreshold;
    if (hasArrived && PointsLeft() == 0) return ResetCar();
    if (hasArrived) CurrentWaypointIndex = IndexAhead(1);

    const float brake = SlowForSharpTurn() ? kTurnBrake : hasArrived ? 1 : 0;
    // SlowForObstacle stands first because it also slows the car, and so runs even on arrival.
    const float gas = SlowForObstacle() || hasArrived ? 0 : 1;
    CarController->Drive(SteeringToward(toTarget), gas, brake);
}

bool TrafficCar::SlowForSharpTurn() {
    const int segments = std::min(PointsLeft(), kSegmentsAhead);
    if (segments < kLeastSegmentsAhead || CarController->Speed() <= MaxSpeedAtTurn) return false;

    float turn = 0;
    for (int segment = 1; segment <= segments; ++segment) {
        // Measured against the car's present heading, not the previous segment: a segment 18
        // degrees off with a MaxSteerAngle of 30 counts as 0.6, above the default threshold of
        // 0.45.
        turn = std::max(turn, std::abs(SteeringToward(PointAhead(segment) - PointAhead(segment - 1))));
    }
    if (turn <= SharpTurnThreshold) return false;
    SlowDown(Time::Delta() * ForceStopSpeed);
    return true;
}

bool TrafficCar::SlowForObstacle() {
    if (!ForwardCheckRayPosition) return false;
    const Ray ray{ForwardCheckRayPosition->Position(), ForwardCheckRayPosition->Forward()};
    const auto hit =
        Physics::Raycast(ray.Origin, ray.Direction, ForwardCheckRayDistance, ObstacleLayerMask, Triggers::Ignore);
    DebugLines::Line(ray.Origin, ray.At(ForwardCheckRayDistance), hit ? Color{1, 0, 0} : Color{0, 1, 0});

    if (!hit || hit->Distance <= Time::Delta() * static_cast<float>(CarController->Speed())) return false;
    // An obstacle 2 m ahead takes 0.5 / 2, a quarter of the velocity, each step; at 1 m it is
    // half.
    SlowDown(kObstacleGap / hit->Distance);
    return true;
}

void TrafficCar::SlowDown(float share) {
    RigidBody& body = *CarController->Rigid;
    body.SetVelocity(Lerp(body.Velocity(), Vec3(0), share));
}

bool TrafficCar::NeedsReset() {
    const TrafficSystemConfig* config = MyTrafficController->Config.get();
    if (config && config->AutoHideIfInactive) {
        const bool isStanding = Length(CarController->Rigid->Velocity()) < kStandingSpeed;
        // Adds the time since the last step, not one frame, as steps may be frames apart. This
        // depends on OnFrame updating lastUpdateTime after this call.
        inactivityTimer = isStanding ? inactivityTimer + Time::Now() - lastUpdateTime : 0;
        if (!IsCarVisible && inactivityTimer > config->InActivityResetTime) {
            inactivityTimer = 0;
            return true;
        }
    }
    // DeltaAngle brings a roll of 350 degrees to -10, which does not count as tipped over.
    return !IsCarVisible && std::abs(DeltaAngle(0, Node().EulerAngles().z)) > kTippedOverAngle;
}

}  // namespace Ovyn::TrafficSystem
