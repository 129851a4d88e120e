#pragma once

#include <array>
#include <span>

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace Ovyn {

class TolvexCarControllerV;

/// Checks of a car's set-up, for authoring tools and tests. Unless it says otherwise, a search takes in inactive
/// objects.
namespace TolvexCarCheckUp {

std::vector<Collider*> GetColliders(const SceneObject& vehicle);
/// Whether an active object carries an enabled collider. Wheels are none.
bool HaveCollider(const SceneObject& vehicle);
/// Those that are triggers.
std::vector<MeshCollider*> GetMeshColliders(const SceneObject& vehicle);
/// Those that are enabled.
std::vector<SphereCollider*> GetSphereColliders(const SceneObject& vehicle);
/// Those without a radius, or with next to no travel.
std::vector<WheelCollider*> GetWheelColliders(const SceneObject& vehicle);
/// The bodies other than the car's own and those of camera mounts.
std::vector<RigidBody*> GetRigids(const SceneObject& vehicle);

/// What is wrong with the engine and shift revs; empty when they agree.
std::vector<std::string> IncorrectConfiguration(const TolvexCarControllerV& vehicle);
/// Whether any of the meshes is turned more than about 16° against the car.
bool HaveWrongAxis(const SceneObject& vehicle, std::span<const SceneObject* const> meshes);
/// Whether some active wheel is powered, steers, brakes and takes the handbrake.
std::array<bool, 4> HaveWrongOverride(const TolvexCarControllerV& vehicle);

}  // namespace TolvexCarCheckUp
}  // namespace Ovyn
