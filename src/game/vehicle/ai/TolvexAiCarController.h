#pragma once

#include <span>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Layers.h"
#include "game/vehicle/ai/TolvexAiBrakeZone.h"
#include "game/vehicle/ai/TolvexCarWaypoint.h"

namespace Ovyn {

class NavAgent;
class SphereCollider;
class TolvexCarControllerV;

/// Drives the car on its object round a loop of waypoints, or after a target. A navigation agent gives the direction,
/// five short rays steer round obstacles, and a car that is stuck backs out. Speeds are km/h, distances metres.
class TolvexAiCarController : public Component {
public:
    enum class NavigationMode { FollowWaypoints, ChaseTarget, FollowTarget };

    using onRUZAISpawned = Event<TolvexAiCarController&>;
    using onRUZAIDestroyed = Event<TolvexAiCarController&>;

    static inline onRUZAISpawned OnRUZAISpawned;
    static inline onRUZAIDestroyed OnRUZAIDestroyed;

    NavigationMode navigationMode = NavigationMode::FollowWaypoints;
    /// Off, `maximumSpeed` follows the car's own top speed.
    bool limitSpeed = false;
    float maximumSpeed = 100;
    bool smoothedSteer = true;

    /// The scene's first unless it is set.
    Ref<TolvexAiWaypointsContainer> waypointsContainer;
    int currentWaypointIndex = 0;
    int nextWaypointPassDistance = 20;
    int totalWaypointPassed = 0;
    int lap = 0;
    int stopLap = 10;
    bool stopAfterLap = false;

    /// Of the root objects that count as targets.
    std::string targetTag = "Player";
    int chaseDistance = 200;
    int startFollowDistance = 300;
    int stopFollowDistance = 30;
    Ref<SceneObject> targetChase;
    Ref<TolvexAiBrakeZone> targetBrake;

    bool useRaycasts = true;
    float raycastLength = 3;
    float raycastAngle = 30;
    LayerMask obstacleLayers = LayerMask::All();
    Ref<SceneObject> obstacle;
    float rayInput = 0;
    bool raycasting = false;
    /// The rays alone steer.
    bool ignoreWaypointNow = false;

    bool reversingNow = false;
    /// What the driver wants, before it is fed to the car.
    float steerInput = 0, throttleInput = 0, brakeInput = 0, handbrakeInput = 0;

    static void Describe(Description<TolvexAiCarController>& type);
    /// 0 for an invalid path.
    static float GetPathLength(const NavPath& path);
    /// Answers whether a path was found.
    static bool GetPath(NavPath& path, const Vec3& fromPos, const Vec3& toPos, std::uint32_t passableMask);

    /// Holds the car with the handbrake.
    void Stop();
    /// The first of the nearest; none from an empty list.
    SceneObject* GetClosestEnemy(std::span<const Ref<SceneObject>> enemies) const;
    TolvexAiBrakeZone* GetClosestBrakeZone(std::span<const Ref<TolvexAiBrakeZone>> enemies) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

    bool CanDrive() const;
    float FrontAxle() const;
    void SetDetectorRadius(int radius);
    bool IsOutOfReach(const SceneObject* object) const;
    void CheckTargets();
    void CheckBrakeZones();
    void FixedRaycasts();
    bool IsObstacle(const SceneObject& object) const;
    void CheckReset();
    void FeedRUZ();

    // …Navigation. A mode's step answers whether the car drives on.
    void Navigation();
    bool RunMode();
    bool FollowWaypoints();
    bool HasWaypoints() const;
    void PassWaypoint();
    bool ChaseTarget();
    bool FollowTarget();
    void SetPedals(float throttle, float brake);
    void FinishInputs();
    float NavigatorSteering() const;
    float SpeedFactor() const;

    Ref<TolvexCarControllerV> carController;
    Ref<NavAgent> navigator;
    Ref<SphereCollider> detector;
    std::vector<Ref<SceneObject>> targetsInZone;
    std::vector<Ref<TolvexAiBrakeZone>> brakeZones;
    float resetTime = 0;  // s spent stuck
};

}  // namespace Ovyn
