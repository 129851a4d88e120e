/*
 * Senses what is around the car and passes the driver's wishes on to it. A trigger sphere collects
 * targets and brake zones as they enter; each frame drops those that are gone or too far and picks
 * the nearest. Each physics step casts the rays, lets Navigation() decide on steering and pedals,
 * looks for a stuck car and then feeds the inputs to the car. Both need a car that may be
 * controlled.
 */
#include "game/vehicle/ai/TolvexAiCarController.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugLines.h"
#include "engine/scene/Scene.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"

namespace Ovyn {
namespace {

using Ai = TolvexAiCarController;

// Stands until the step of a navigation mode sets its own radius.
constexpr int kFirstDetectorRadius = 10;
// An object enters the sphere by its collider but is measured by its position, which may lie
// outside. The margin, 125 m for a radius of 100, keeps it from being dropped at once, with no
// second entry to bring it back.
constexpr float kForgettingReach = 1.25f;  // of the detector's radius
constexpr float kUrgentRayInput = 0.5f;
constexpr float kStuckSpeed = 5;        // km/h
constexpr float kFreeSpeed = 25;        // km/h
constexpr float kBackOutAfter = 2;      // s
constexpr float kStopBackingAfter = 4;  // s
constexpr float kSteerRate = 20;        // a second

template <class T, class Locate>
T* Closest(std::span<const Ref<T>> candidates, const Vec3& point, Locate locate) {
    // A null entry counts as infinitely far, so it is chosen only when there is nothing else, and
    // the answer is then null as well.
    const auto distance = [&](T* candidate) { return candidate ? Distance(locate(*candidate), point) : kInfinity; };
    const auto nearest = std::ranges::min_element(candidates, {}, distance);
    return nearest == candidates.end() ? nullptr : nearest->Get();
}

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    // A car with several colliders can enter several times but is listed once. Null is skipped, so
    // callers may pass on a failed lookup.
    if (item && std::ranges::find(list, item, &Ref<T>::Get) == list.end()) list.emplace_back(item);
}

}  // namespace

void Ai::Describe(Description<Ai>& type) {
    OVYN_FIELDS(type, navigationMode, limitSpeed, maximumSpeed, smoothedSteer, waypointsContainer, currentWaypointIndex,
                nextWaypointPassDistance, stopLap, stopAfterLap, targetTag, chaseDistance, startFollowDistance,
                stopFollowDistance, useRaycasts, raycastLength, raycastAngle, obstacleLayers);
    OVYN_STATE(type, carController, totalWaypointPassed, lap, targetChase, targetBrake, obstacle, rayInput, raycasting,
               ignoreWaypointNow, reversingNow, resetTime, steerInput, throttleInput, brakeInput, handbrakeInput);
}

float Ai::GetPathLength(const NavPath& path) {
    if (path.Status == PathStatus::Invalid) return 0;
    float length = 0;
    // Adds up the legs between corners: legs of 3 and 4 m give 7. A path with fewer than two
    // corners has no length.
    for (size_t i = 1; i < path.Corners.size(); ++i) length += Distance(path.Corners[i - 1], path.Corners[i]);
    return length;
}

bool Ai::GetPath(NavPath& path, const Vec3& fromPos, const Vec3& toPos, std::uint32_t passableMask) {
    path = Navigation::FindPath(fromPos, toPos, passableMask);
    // Any status but Invalid counts as found. The caller's path is overwritten either way.
    return path.Status != PathStatus::Invalid;
}

SceneObject* Ai::GetClosestEnemy(std::span<const Ref<SceneObject>> enemies) const {
    return Closest(enemies, Node().Position(), [](const SceneObject& enemy) { return enemy.Position(); });
}

TolvexAiBrakeZone* Ai::GetClosestBrakeZone(std::span<const Ref<TolvexAiBrakeZone>> enemies) const {
    return Closest(enemies, Node().Position(), [](const Component& zone) { return zone.Node().Position(); });
}

void Ai::OnCreate() {
    carController = Node().Get<TolvexCarControllerV>();
    if (!waypointsContainer) waypointsContainer = Scenes::FindFirst<TolvexAiWaypointsContainer>();
    // At a speed of 1 the agent's desired velocity is a direction.
    navigator = SceneObject::Create("Navigator", &Node()).Add<NavAgent>();
    navigator->Speed = 1;
    navigator->Radius = 1;

    SceneObject& sensor = SceneObject::Create("Detector", &Node());
    sensor.Layer = LayerIndex("Ignore Raycast");
    detector = sensor.Add<SphereCollider>();
    detector->IsTrigger = true;
    SetDetectorRadius(kFirstDetectorRadius);
}

void Ai::OnEnable() {
    // Set before the event is raised, so listeners find the car already marked as driven from
    // outside.
    if (carController) carController->externalController = true;
    OnRUZAISpawned.Raise(*this);
}

void Ai::OnDisable() {
    if (carController) carController->externalController = false;
    OnRUZAIDestroyed.Raise(*this);
}

void Ai::OnTriggerEnter(Collider& other) {
    // The tag is read from the root, so any collider of a target stands for the whole of it. A
    // brake zone must sit on the very object that has the collider.
    SceneObject& root = other.Node().Root();
    if (root.Tag == targetTag) AddOnce(targetsInZone, &root);
    AddOnce(brakeZones, other.Node().Get<TolvexAiBrakeZone>());
}

bool Ai::CanDrive() const {
    return carController && carController->canControl;
}

// Needs a car controller; its callers run after CanDrive has answered yes.
float Ai::FrontAxle() const {
    const TolvexCarControllerWheelCollider* wheel = carController->FrontLeftWheelCollider;
    return wheel ? wheel->Node().LocalPosition().z : 0;
}

void Ai::SetDetectorRadius(int radius) {
    const auto metres = static_cast<float>(radius);
    // The modes call this every physics step, so the collider is reshaped only when the radius has
    // really changed.
    if (std::exchange(detector->Radius, metres) != metres) detector->Reshape();
}

void Ai::OnFrame() {
    if (!CanDrive()) return;
    if (!limitSpeed) maximumSpeed = carController->maxspeed;
    // Set again every frame, so that the agent stays at the front axle whatever its own movement.
    navigator->Node().SetLocalPosition({0, 0, FrontAxle()});
    CheckTargets();
    CheckBrakeZones();
}

bool Ai::IsOutOfReach(const SceneObject* object) const {
    return !object || !object->IsActive() ||
           Distance(object->Position(), Node().Position()) > kForgettingReach * detector->Radius;
}

void Ai::CheckTargets() {
    // Pruning comes before the choice, so the nearest is an active object within reach. An emptied
    // list clears the target, and the chasing and following modes then stop the car.
    std::erase_if(targetsInZone, [this](const SceneObject* target) { return IsOutOfReach(target); });
    targetChase = GetClosestEnemy(targetsInZone);
}

void Ai::CheckBrakeZones() {
    std::erase_if(brakeZones, [this](const TolvexAiBrakeZone* zone) { return !zone || IsOutOfReach(&zone->Node()); });
    targetBrake = GetClosestBrakeZone(brakeZones);
}

// The order matters: Navigation adds in the steering of this step's rays, and the feed comes last
// to pass on the finished inputs. CheckReset runs after Navigation, so a decision to back out
// shapes the pedals from the next step on.
void Ai::OnPhysicsStep() {
    if (!CanDrive()) return;
    if (useRaycasts) FixedRaycasts();
    Navigation();
    CheckReset();
    FeedRUZ();
}

// An obstacle on one side steers to the other, the harder the closer it is. The centre ray only reports.
void Ai::FixedRaycasts() {
    // Whole degrees: the default of 30 gives rays at 0, 10 and 30 degrees to either side.
    const float inner = std::floor(raycastAngle / 3);
    const float outer = std::floor(raycastAngle);
    const Vec3 origin = carController->Middle() + Node().Forward() * FrontAxle();
    rayInput = 0;
    raycasting = false;

    for (const float angle : {0.0f, inner, outer, -outer, -inner}) {
        const Vec3 bearing = AngleAxis(angle, Node().Up()) * Node().Forward();
        const auto hit = Physics::Raycast(origin, bearing, raycastLength, obstacleLayers, Triggers::Ignore);
        // A hit on the car's own parts counts as no hit.
        SceneObject* object = hit && !hit->Collider->Node().IsUnder(Node()) ? &hit->Collider->Node() : nullptr;
        const bool isInTheWay = object && IsObstacle(*object);
        // A hit 1 m away on a 3 m ray at +10 degrees adds -(1 - 1/3), about -0.67. Equal hits on
        // both sides cancel out, though they are still reported.
        if (isInTheWay && angle != 0) rayInput -= Sign(angle) * (1 - InverseLerp(0, raycastLength, hit->Distance));
        raycasting |= isInTheWay;
        if (object) obstacle = raycasting ? object : nullptr;
        DebugLines::Ray(origin, bearing * raycastLength, isInTheWay ? Color{1, 0, 0} : kWhite);
    }
    rayInput = Clamp(rayInput, -1, 1);
    // Above half input the rays override the navigator; below it the two are added in
    // FinishInputs.
    ignoreWaypointNow = raycasting && std::abs(rayInput) > kUrgentRayInput;
}

bool Ai::IsObstacle(const SceneObject& object) const {
    // While chasing, the target itself is no obstacle, or the car would steer away from what it is
    // after. Without a target nothing is one in that mode; in the other modes everything hit is.
    return navigationMode != NavigationMode::ChaseTarget || (targetChase && !object.IsUnder(*targetChase));
}

// Stuck time adds up over separate stops, until the car is properly under way.
void Ai::CheckReset() {
    // A car waiting close behind the target it follows is not stuck.
    const bool hasCaughtUp = navigationMode == NavigationMode::FollowTarget &&
                             GetPathLength(navigator->Path()) < static_cast<float>(stopFollowDistance);
    // Backing starts at 2 s of stuck time. The clock runs on while the car is still slow, and
    // backing ends at 4 s or once the speed reaches 25 km/h.
    if (carController->speed <= kStuckSpeed && carController->LocalVelocity().z < 1) resetTime += Time::Delta();
    if (resetTime >= kBackOutAfter) reversingNow = true;
    // Comes after the start of backing, so when both conditions hold the reset wins.
    if (hasCaughtUp || resetTime >= kStopBackingAfter || carController->speed >= kFreeSpeed) {
        reversingNow = false;
        resetTime = 0;
    }
}

void Ai::FeedRUZ() {
    TolvexCarControllerV& car = *carController;
    // While the gear changes or the gas is cut both pedals are released; steering and handbrake
    // still go through.
    const bool isPaused = car.changingGear || car.cutGas;
    car.throttleInput = isPaused ? 0 : Clamp01(throttleInput);
    car.brakeInput = isPaused ? 0 : Clamp01(brakeInput);
    // In reverse it is the brake that drives.
    if (car.direction != 1) std::swap(car.throttleInput, car.brakeInput);
    // Closes a share of the gap each step: at 0.02 s that is 0.4, so from 0 towards 1 it goes 0.4,
    // 0.64 and so on.
    car.steerInput = smoothedSteer ? Lerp(car.steerInput, steerInput, Time::Delta() * kSteerRate) : steerInput;
    car.handbrakeInput = handbrakeInput;
}

}  // namespace Ovyn
