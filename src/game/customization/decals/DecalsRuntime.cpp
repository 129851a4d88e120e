/*
 * Keeps one decal mesh up to date as projectors are added, changed and removed. An update takes
 * the projector's earlier result out, projects it onto the affected meshes again and hands the
 * whole mesh to DecalsScript. The list of wrapped projectors records which ones the mesh holds, so
 * the two must change together. Edits to the active projector alter it first and then run the same
 * update.
 */
#include "game/customization/decals/DecalsRuntime.h"

#include "engine/platform/Preferences.h"

namespace Ovyn::CarCustomization {
namespace {

using namespace DecalProjection;

constexpr int kUsualQuality = 3;
constexpr int kBestQuality = 5;
constexpr int kMatteDetail = 150;

}  // namespace

void DecalsRuntime::Describe(Description<DecalsRuntime>& type) {
    OVYN_FIELDS(type, Projectors);
    OVYN_STATE(type, IsInitialized, DecalsScript, ActiveProjector, AffectedMeshFilters);
    type.Property("TriangleCount", [](DecalsRuntime& self) { return std::ssize(self.decalsMesh.Triangles()) / 3; });
    type.Method("FlipDecalX", &DecalsRuntime::FlipDecalX);
    type.Method("FlipDecalY", &DecalsRuntime::FlipDecalY);
    type.Method("SetAffectedMesh", &DecalsRuntime::SetAffectedMesh);
}

void DecalsRuntime::OnCreate() {
    Initialize();
    // Clears whatever an earlier update may have projected, since UpdateProjector can initialize
    // this object before its creation step runs.
    for (GameDecalProjector* projector : Projectors) RemoveProjector(projector);
}

void DecalsRuntime::Initialize() {
    if (IsInitialized) return;
    // DecalsScript has to be found first: the mesh is initialized with it, and the shader quality
    // goes to its material.
    DecalsScript = Node().Get<GameDecals>();
    decalsMesh.Initialize(DecalsScript);
    const bool isBest = Preferences::GetInt("quality", kUsualQuality) == kBestQuality;
    SetDecalShaderQuality(isBest ? Material::kFullDetail : kMatteDetail);
    IsInitialized = true;
}

void DecalsRuntime::SetProjector(int projector) {
    // With 4 projectors, -1 to 3 are accepted and -1 selects none. Any other index leaves the
    // active projector as it was.
    if (projector < -1 || projector >= std::ssize(Projectors)) {
        return Log::Error("[DecalsRuntime] SetProjector: index out of range, i = {}", projector);
    }
    ActiveProjector = projector < 0 ? nullptr : Projectors[projector];
}

void DecalsRuntime::UpdateProjector(GameDecalProjector* projector) {
    Initialize();
    // Without this removal a repeated update would leave the projector in the mesh twice.
    RemoveProjectorInternal(projector);
    try {
        Project(projector ? std::make_shared<WrappedDecalProjector>(*projector) : nullptr);
    } catch (const DecalError&) {
        // Takes out a half-finished projection, so that later updates do not carry it along. The
        // caller still gets the error.
        RemoveProjectorInternal(projector);
        throw;
    }
}

void DecalsRuntime::Project(std::shared_ptr<WrappedDecalProjector> wrapper) {
    decalsMesh.AddProjector(wrapper);
    // Listed before any geometry is added, because the cleanup in UpdateProjector finds the
    // wrapper through this list. The move comes last, after the mesh was given the wrapper.
    usedWrappedDecalProjectors.push_back(std::move(wrapper));
    for (const MeshRenderer* paint : AffectedMeshFilters) {
        if (paint) decalsMesh.Add(paint->Mesh.get(), paint->Node().WorldToLocal(), paint->Node().LocalToWorld());
    }
    decalsMeshCutter.CutDecalsPlanes(&decalsMesh);
    decalsMesh.OffsetActiveProjectorVertices();
    DecalsScript->UpdateDecalsMeshes(&decalsMesh);
}

void DecalsRuntime::RemoveProjector(GameDecalProjector* projector) {
    Initialize();
    RemoveProjectorInternal(projector);
    DecalsScript->UpdateDecalsMeshes(&decalsMesh);
}

// Leaves DecalsScript alone, so that UpdateProjector refreshes it once, after the new projection.
// A projector that is not in use is no error.
void DecalsRuntime::RemoveProjectorInternal(GameDecalProjector* projector) {
    const auto used = std::ranges::find(usedWrappedDecalProjectors, projector,
                                        &WrappedDecalProjector::WrappedDecalProjectorComponent);
    if (used == usedWrappedDecalProjectors.end()) return;
    // The mesh needs the wrapper as an argument, so it goes before the list gives up its share of
    // it.
    decalsMesh.RemoveProjector(**used);
    usedWrappedDecalProjectors.erase(used);
}

void DecalsRuntime::UpdateActiveProjector() {
    if (ActiveProjector) UpdateProjector(ActiveProjector);
}

void DecalsRuntime::SetDecalImage(int index) {
    if (ActiveProjector) ActiveProjector->uv1RectangleIndex = index;
    UpdateActiveProjector();
}

void DecalsRuntime::ScaleActiveProjector(const Vec3& factors) {
    // Factors multiply the present scale: {-1, 1, 1} turns {2, 1, 1} into {-2, 1, 1}, and a second
    // time turns it back.
    if (ActiveProjector) ActiveProjector->Node().SetLocalScale(ActiveProjector->Node().LocalScale() * factors);
    UpdateActiveProjector();
}

bool DecalsRuntime::HasImage(int index) const {
    const auto* pictures = DecalsScript ? DecalsScript->CurrentUvRectangles() : nullptr;
    // With 3 pictures, 0 to 2 exist. Before DecalsScript is set, the answer is false for every
    // index.
    return pictures && index >= 0 && index < std::ssize(*pictures);
}

void DecalsRuntime::SetAffectedMesh(SceneObject* transform) {
    for (GameDecalProjector* projector : Projectors) {
        // Replaces the projector's whole list with this one object. AffectedMeshFilters, which
        // Project reads, is a separate list and stays as it is.
        if (projector) projector->affectedDetails = {{transform, RendererInclusion::Current}};
    }
}

void DecalsRuntime::SetDecalShaderQuality(int quality) {
    if (const auto material = DecalsScript ? DecalsScript->CurrentMaterial() : nullptr) material->DetailLimit = quality;
}

}  // namespace Ovyn::CarCustomization
