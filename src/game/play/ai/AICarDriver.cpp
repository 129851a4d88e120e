/*
 * Runs one control loop per physics step: find where to go, cast the rays, choose pedals and
 * steering, adapt them to the direction of travel and feed the subclass's car. Backing off and the
 * listener can change the result on the way. The subclass keeps the car's direction, while
 * `inputs` and `reverseTimer` carry over between steps. Trigger callbacks count gates and laps and
 * set the brake-zone speed for later steps.
 */
#include "game/play/ai/AICarDriver.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/vehicle/ai/TolvexAiBrakeZone.h"

namespace Ovyn::CarAI {
namespace {

constexpr int kRefreshFrames = 3;
constexpr float kSteeringRate = 20;      // a second
constexpr float kStuckSpeed = 5;         // km/h
constexpr float kStuckForwardSpeed = 1;  // m/s
constexpr float kFreeSpeed = 30;         // km/h

}  // namespace

void AICarDriver::Describe(Description<AICarDriver>& type) {
    OVYN_FIELDS(type, Enabled, WideRayLength, TightRayLength, SideRayLength, RaycastsOffset, ObstacleLayers,
                RaycastEveryNFrames, TimeBeforeGoingInReverse, ReverseTime, NaveMeshArea, AgentType, LimitSpeed,
                MaximumSpeed, SmoothSteering, BehaviourType, FollowTarget, WaypointsContainer, CurrentWaypoint,
                SkipWaypointRadius, MaxLaps, Laps, TotalWaypointsPassed, RacePosition, Rigid);
    type.Property("DistanceToTarget", &AICarDriver::DistanceToTarget);
    type.Method("ResetWaypoints", &AICarDriver::ResetWaypoints);
}

void AICarDriver::OnCreate() {
    // Consecutive values give the drivers different offsets in IsDue.
    instanceUpdateCounter = UpdateCounter++;
}

void AICarDriver::OnEnable() {
    // Before Init there is no agent, and so nothing to refresh.
    if (agent) RefreshNavAgent();
}

void AICarDriver::Init() {
    // OnFrame calls this every frame; the exchange lets the body run once.
    if (std::exchange(isInitialized, true)) return;
    Rigid = Node().Get<RigidBody>();
    if (BehaviourType == AICarBehaviour::FollowWaypoints && !WaypointsContainer) Log::Warning("{}", kNoWaypoints);
    if (!agent) CreateNavigationAgent();
}

// AgentType and NaveMeshArea are read here, so call it again after changing either; the old
// agent's object is destroyed first.
void AICarDriver::CreateNavigationAgent() {
    if (agent) agent->Node().Destroy();
    agent = &SceneObject::Create("Navigator", &Node()).Add<NavAgent>();
    agent->AgentType = AgentType;
    agent->AreaMask = Navigation::AreaMask(NaveMeshArea);
    RefreshNavAgent();
}

Task<> AICarDriver::RefreshNavAgent() {
    // The order matters: with no agent the flag stays clear, whereas raising it before this return
    // would block every later refresh.
    if (!agent || std::exchange(isRefreshing, true)) co_return;
    agent->Node().SetActive(false);
    for (int frame = 0; frame < kRefreshFrames; ++frame) co_await EndOfFrame();
    SetActive(agent, true);
    isRefreshing = false;
}

void AICarDriver::ResetWaypoints() {
    // With Laps back at 0, a driver that had finished can set off again. MaxLaps falls back to 1,
    // so set a longer race after this call.
    CurrentWaypoint = currentWaypoint = TotalWaypointsPassed = Laps = 0;
    MaxLaps = 1;
    Stop();
}

void AICarDriver::OnFrame() {
    Init();
    if (agent && Enabled && CanControl()) agent->Node().SetLocalPosition({0, 0, CarFrontPoint()});
}

bool AICarDriver::IsDue(int everyNFrames) const {
    // With 10 frames and counter 3, frames 7 and 17 are due; counter 4 gives 6 and 16.
    return everyNFrames > 1 && (Time::Frame() + instanceUpdateCounter) % everyNFrames == 0;
}

void AICarDriver::OnPhysicsStep() {
    if (!Enabled || !CanControl() || IsDue(RaycastEveryNFrames)) return;
    if (BehaviourType == AICarBehaviour::FollowWaypoints && Laps == MaxLaps) {
        Stop();
    } else {
        Drive();
    }
    FeedCarController(inputs);
}

void AICarDriver::Drive() {
    std::optional<Situation> situation;
    if (BehaviourType == AICarBehaviour::ChaseTarget ? AimAtTarget() : AimAtWaypoint()) {
        situation = {CarSpeed(), CarDirection(), IsChangingGears(), PathSteering(), raycastsInput, brakeZoneSpeed};
    }
    const bool isBlocked = CastRays();
    WorkOutInputs(situation, isBlocked);
    // BackOffIfStuck must stand first: it advances the timer and may turn the car even without a
    // situation.
    if (BackOffIfStuck() && situation) {
        // The step was worked out for the direction the car had. Pedals meant for reverse carry the gas request on
        // the brake: fed in forward gear at a standstill, that full brake would send the car's automatic gearbox
        // straight back into reverse, and a car held there would never try forward again.
        situation->Direction = CarDirection();
        WorkOutInputs(situation, isBlocked);
    }
    inputs.CarDirection = CarDirection();
    LetListenerDecide();
}

void AICarDriver::WorkOutInputs(const std::optional<Situation>& situation, bool isBlocked) {
    if (situation) {
        inputs = ChooseInputs(*situation);
    } else {
        Stop();
    }
    // Must come before ProcessInputs: in reverse that step overwrites the brake, so an obstacle
    // ahead does not keep the car from backing away.
    if (isBlocked) inputs.BrakeInput = 1;
    ProcessInputs();
}

// Clearing the timer keeps a deliberate halt from adding up to being stuck.
void AICarDriver::Stop() {
    inputs = {.BrakeInput = 1};
    SetCarDirection(1);
    reverseTimer = 0;
}

void AICarDriver::ProcessInputs() {
    if (CarDirection() != 1) {
        // In reverse, gas 0.6 becomes brake 0.6 and gas 0; the speed limit is not applied.
        inputs.BrakeInput = std::exchange(inputs.GasInput, 0);
    } else if (LimitSpeed) {
        inputs.GasInput *= GasUnderLimit(CarSpeed(), MaximumSpeed);
    }
    if (SmoothSteering) {
        // Starts from the car's own steering, not the previous `inputs`, so a second pass in one
        // step does not smooth twice. A step of 0.02 s would close 0.4 of the gap.
        inputs.SteerInput = Lerp(CarCurrentSteerInput(), inputs.SteerInput, Time::kPhysicsStep * kSteeringRate);
    }
}

bool AICarDriver::BackOffIfStuck() {
    const int before = CarDirection();
    const float forwardSpeed = Rigid ? Dot(Rigid->Velocity(), Node().Forward()) : 0;
    // Between 5 and 30 km/h the speed neither adds to the timer nor clears it, so short stalls add
    // up.
    if (CarSpeed() <= kStuckSpeed && forwardSpeed < kStuckForwardSpeed) reverseTimer += Time::kPhysicsStep;
    if (reverseTimer >= TimeBeforeGoingInReverse) SetCarDirection(-1);
    // With the defaults, the car turns to reverse after 1 s of stuck time and forward again at 2.5
    // s in all, or once it reaches 30 km/h.
    if (reverseTimer >= TimeBeforeGoingInReverse + ReverseTime || CarSpeed() >= kFreeSpeed) {
        SetCarDirection(1);
        reverseTimer = 0;
    }
    return CarDirection() != before;
}

void AICarDriver::LetListenerDecide() {
    if (!OnNavigationUpdate) return;
    inputs = OnNavigationUpdate(distanceToTarget, inputs);
    if (inputs.ForceStop) Stop();
    // Applied even if the listener meant to change just the pedals, so it has to return a
    // CarDirection that fits.
    SetCarDirection(inputs.CarDirection);
}

void AICarDriver::OnTriggerEnter(Collider& other) {
    // Without a container, brake zones are ignored along with the gates.
    if (!WaypointsContainer) return;
    if (const auto* zone = other.Node().Get<TolvexAiBrakeZone>()) brakeZoneSpeed = zone->targetSpeed;

    const auto* gate = other.Node().Get<Waypoint>();
    // Gates count in order: one passed again or out of turn changes nothing.
    if (!gate || gate->Index != CurrentWaypoint) return;
    CurrentWaypoint = WaypointsContainer->Following(CurrentWaypoint);
    Laps = WaypointsContainer->LapsAfter(++TotalWaypointsPassed);
}

void AICarDriver::OnTriggerExit(Collider& other) {
    if (other.Node().Get<TolvexAiBrakeZone>()) brakeZoneSpeed.reset();
}

}  // namespace Ovyn::CarAI
