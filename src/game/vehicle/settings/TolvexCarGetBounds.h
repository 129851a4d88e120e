#pragma once

#include "engine/scene/SceneObject.h"

namespace Ovyn {

class MeshRenderer;

/// The size of what is drawn under an object: its active meshes, without particles and trails.
namespace TolvexCarGetBounds {

/// In the world; zero when nothing is drawn.
Vec3 GetBoundsCenter(const SceneObject& object);
/// The largest half-size; 0 when nothing is drawn.
float MaxBoundsExtent(const SceneObject& object);
/// The first of those whose mesh has the longest diagonal; none without a mesh.
MeshRenderer* GetBiggestMesh(const SceneObject& object);

}  // namespace TolvexCarGetBounds

/// Where `marker` lies from `body`, in metres along the body's axes.
Vec3 OffsetWithin(const SceneObject& body, const SceneObject& marker);

}  // namespace Ovyn
