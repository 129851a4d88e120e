/*
 * Measures an object by the mesh renderers under it. The centre and the largest half-size come
 * from one merged world box, built anew at each call; the biggest mesh is chosen by the bounds of
 * the mesh itself.
 */
#include "game/vehicle/settings/TolvexCarGetBounds.h"

#include "engine/render/MeshRenderer.h"

namespace Ovyn {
namespace TolvexCarGetBounds {
namespace {

Bounds DrawnBounds(const SceneObject& object) {
    Bounds all;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) all.Include(renderer->WorldBounds());
    return all;
}

}  // namespace

Vec3 GetBoundsCenter(const SceneObject& object) {
    return DrawnBounds(object).Center();
}

float MaxBoundsExtent(const SceneObject& object) {
    const Vec3 extents = DrawnBounds(object).Extents();
    return std::max({extents.x, extents.y, extents.z});
}

MeshRenderer* GetBiggestMesh(const SceneObject& object) {
    MeshRenderer* biggest = nullptr;
    // Starting below zero lets even a mesh of zero size be chosen.
    float longest = -1;
    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->Mesh) continue;
        const float diagonal = Length(renderer->Mesh->Bounds().Size());
        if (diagonal > longest) {
            longest = diagonal;
            biggest = renderer;
        }
    }
    return biggest;
}

}  // namespace TolvexCarGetBounds

// A child's position is in the body's scaled units: 2 along an axis with scale 1.5 is 3 metres.
Vec3 OffsetWithin(const SceneObject& body, const SceneObject& marker) {
    // A child's own position is exact, where the way through the world picks up rounding far from the origin.
    if (marker.Parent() == &body) return marker.LocalPosition() * body.WorldScale();
    return body.DirectionToLocal(marker.Position() - body.Position());
}

}  // namespace Ovyn
