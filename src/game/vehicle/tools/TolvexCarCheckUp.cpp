/*
 * Looks through a car's objects and numbers for set-up mistakes and reports them without changing
 * anything. The collider and body searches mostly share one filter, while the other checks compare
 * engine revs, mesh rotations and wheel roles.
 */
#include "game/vehicle/tools/TolvexCarCheckUp.h"

#include "game/vehicle/camera/CameraMounts.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"

namespace Ovyn::TolvexCarCheckUp {
namespace {

constexpr float kShortestTravel = 0.01f;      // m
constexpr float kNarrowestRevRange = 3000;    // rpm
constexpr float kNarrowestShiftRange = 1000;  // rpm
constexpr float kAxisTolerance = 0.01f;

// Keeps the components that pass the test. The test may be a lambda or a pointer to a member,
// since std::not_fn calls either.
template <class T, class Test>
std::vector<T*> Those(const SceneObject& vehicle, Test test) {
    std::vector<T*> found = vehicle.GetAllInChildren<T>(Inactive::Include);
    std::erase_if(found, std::not_fn(test));
    return found;
}

}  // namespace

std::vector<Collider*> GetColliders(const SceneObject& vehicle) {
    return vehicle.GetAllInChildren<Collider>(Inactive::Include);
}

bool HaveCollider(const SceneObject& vehicle) {
    // The search is left at its default here, without Inactive::Include, because a collider on an
    // inactive object does not count.
    return std::ranges::any_of(vehicle.GetAllInChildren<Collider>(), &Collider::IsEnabled);
}

std::vector<MeshCollider*> GetMeshColliders(const SceneObject& vehicle) {
    return Those<MeshCollider>(vehicle, &MeshCollider::IsTrigger);
}

std::vector<SphereCollider*> GetSphereColliders(const SceneObject& vehicle) {
    return Those<SphereCollider>(vehicle, &SphereCollider::IsEnabled);
}

std::vector<WheelCollider*> GetWheelColliders(const SceneObject& vehicle) {
    return Those<WheelCollider>(vehicle, [](const WheelCollider* wheel) {
        return wheel->Radius == 0 || wheel->SuspensionDistance <= kShortestTravel;
    });
}

std::vector<RigidBody*> GetRigids(const SceneObject& vehicle) {
    // Comparing addresses leaves out the body on the car's root object itself.
    return Those<RigidBody>(
        vehicle, [&](const RigidBody* body) { return &body->Node() != &vehicle && !body->Node().Get<CameraMount>(); });
}

std::vector<std::string> IncorrectConfiguration(const TolvexCarControllerV& vehicle) {
    const float idle = vehicle.minEngineRPM;
    const float redline = vehicle.maxEngineRPM;
    const float down = vehicle.gearShiftDownRPM;
    const float up = vehicle.gearShiftUpRPM;
    // Each test stands alone, so one mistake can give several messages, and equal revs count as
    // wrong. Idle 800, down 1500, up 3200 and redline 3500 are in order, but 3500 - 800 = 2700 is
    // under 3000, which gives one message.
    const std::pair<bool, const char*> checks[] = {
        {idle >= redline, "Min engine rpm must be lower than max engine rpm!"},
        {idle >= redline, "Max engine rpm must be higher than min engine rpm!"},
        {down >= up, "Gear shift down rpm must be lower than gear shift up rpm!"},
        {down >= up, "Gear shift up rpm must be higher than gear shift down rpm!"},
        {idle >= down, "Gear shift down rpm must be higher than min engine rpm!"},
        {redline <= up, "Gear shift up rpm must be lower than max engine rpm!"},
        {std::abs(redline) - std::abs(idle) < kNarrowestRevRange,
         "Max and min engine rpms are too close to each other!"},
        {std::abs(up) - std::abs(down) < kNarrowestShiftRange,
         "Gear shift up and down rpms are too close to each other!"},
    };

    std::vector<std::string> messages;
    for (const auto& [isWrong, message] : checks) {
        if (isWrong) messages.emplace_back(message);
    }
    return messages;
}

bool HaveWrongAxis(const SceneObject& vehicle, std::span<const SceneObject* const> meshes) {
    return std::ranges::any_of(meshes, [&](const SceneObject* mesh) {
        // The dot product of two unit quaternions is the cosine of half the angle between them. A
        // turn of 10° gives 1 - 0.996 = 0.004 and passes; 20° gives 1 - 0.985 = 0.015 and is
        // reported. The absolute value is needed because q and -q are the same rotation. Null
        // meshes are skipped.
        return mesh && 1 - std::abs(glm::dot(mesh->Rotation(), vehicle.Rotation())) > kAxisTolerance;
    });
}

std::array<bool, 4> HaveWrongOverride(const TolvexCarControllerV& vehicle) {
    using Wheel = TolvexCarControllerWheelCollider;
    const std::vector<Wheel*> wheels = vehicle.Node().GetAllInChildren<Wheel>();
    const auto any = [&](bool Wheel::* role) { return std::ranges::any_of(wheels, role); };
    // False marks a role that no active wheel takes.
    return {any(&Wheel::canPower), any(&Wheel::canSteer), any(&Wheel::canBrake), any(&Wheel::canHandbrake)};
}

}  // namespace Ovyn::TolvexCarCheckUp
