/*
 * Submits one draw for each sub-mesh that has a material, choosing the coarse mesh by distance.
 * World bounds are cached, since both the gathering and the submitting ask for them.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace Ovyn {
namespace {

constexpr float kShadowDetail = 0.45f;  // a shadow shows only the outline, so it turns coarse sooner

}  // namespace

void MeshRenderer::Describe(Description<MeshRenderer>& type) {
    type.Base<Renderer>();
    OVYN_FIELDS(type, Mesh, FarDistance);
}

Mesh& MeshRenderer::OwnMesh() {
    // The weak pointer remembers which mesh was copied here without keeping it alive. Assigning
    // another mesh breaks the match, so the next call copies again.
    if (!Mesh || ownMesh.lock() != Mesh) {
        Mesh = Mesh ? std::make_shared<Ovyn::Mesh>(*Mesh) : std::make_shared<Ovyn::Mesh>();
        Mesh->ResourcePath.clear();
        ownMesh = Mesh;
    }
    return *Mesh;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!Mesh) return {};
    const Bounds& local = Mesh->Bounds();
    const unsigned version = Node().TransformVersion();
    // The box is placed anew only if the object has moved or the mesh's own bounds have changed.
    if (version != placed.TransformVersion || local.Min != placed.Local.Min || local.Max != placed.Local.Max) {
        placed = {local, local.Transformed(Node().LocalToWorld()), version};
    }
    return placed.World;
}

void MeshRenderer::Submit(const View& view, DrawList& list) {
    if (!Mesh) return;
    // With the default 18 m, shadows turn coarse from 8.1 m.
    const float detailedUpTo = list.IsForShadows ? FarDistance * kShadowDetail : FarDistance;
    const bool isFar = Mesh->Far && view.ApparentDistance(WorldBounds()) > detailedUpTo;
    SubmitMesh(isFar ? *Mesh->Far : *Mesh, list);
}

void MeshRenderer::SubmitMesh(const Ovyn::Mesh& mesh, DrawList& list) const {
    const Bounds bounds = WorldBounds();
    // Sub-meshes beyond the last material are not drawn: three with two materials draw the first
    // two.
    for (int slot = 0; slot < std::min<int>(mesh.SubMeshCount(), std::ssize(Materials)); ++slot) {
        const SubMesh part = mesh.SubMeshAt(slot);
        if (!Materials[slot] || part.IndexCount == 0) continue;
        list.Meshes.push_back(
            {&mesh, part, Materials[slot].get(), Node().LocalToWorld(), bounds, Node().Layer, ReceiveShadows});
    }
}

}  // namespace Ovyn
