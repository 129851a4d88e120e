/*
 * Takes target geometry into the mesh and later lifts it off the surface.
 * RequireReceivingProjector and FacingOf supply the projector and the culling test; an Intake then
 * receives one Keep or Cull for each target vertex in order, and Finish copies the triangles whose
 * corners were all kept. Finish depends on that complete record of culled vertices, which is held
 * in the mesh, so two intakes on one mesh must not overlap.
 */
#include "game/decals/mesh/GenericDecalsMesh.h"
#include "game/decals/utilities/Extensions.h"

namespace Ovyn::DecalProjection {

GenericDecalProjectorBase& GenericDecalsMeshBase::RequireReceivingProjector() const {
    Projector* projector = ActiveDecalProjector();
    Require(projector, ErrorKind::NullReference,
            "The active decal projector is not allowed to be null as mesh data should be added!");
    // Called for their checks alone; the rectangles they return are not needed yet.
    if (IsProjected(m_Decals->CurrentUVMode())) UvRectangleOf(*projector);
    if (IsProjected(m_Decals->CurrentUV2Mode())) Uv2RectangleOf(*projector);
    return *projector;
}

GenericDecalsMeshBase::Facing GenericDecalsMeshBase::FacingOf(const Projector& projector) const {
    const Mat4 projectorToDecals = m_Decals->Node().WorldToLocal() * projector.ProjectorToWorldMatrix();
    // A dot product of unit vectors is the cosine of their angle, so a larger culling angle gives
    // a lower threshold: 60° needs at least 0.5, and 90° about 0.
    const float threshold = std::cos(projector.CullingAngle() * kDegToRad);
    // At 180° rounding must not cull the normal that points straight away.
    return {Normalized(MatrixExtension::ForNormals(projectorToDecals) * kUp),
            Approximately(threshold, -1) ? -kInfinity : threshold};
}

Color GenericDecalsMeshBase::FinalColor(const Color& tint, const Color& projector, const Color& target,
                                        float blending) {
    // A blending of 0 takes the projector's colour and 1 the target's. With projector red 1,
    // target red 0, blending 0.25 and tint red 0.5, the result is 0.75 * 0.5 = 0.375.
    return tint * Color::FromVec4((1 - blending) * projector.ToVec4() + blending * target.ToVec4());
}

GenericDecalsMeshBase::Intake::Intake(GenericDecalsMeshBase& mesh, const TargetArrays& target,
                                      const Mat3& normalsToDecals)
    : mesh(mesh),
      target(target),
      decals(*mesh.m_Decals),
      projector(mesh.RequireActiveProjector()),
      normalsToDecals(normalsToDecals),
      firstVertex(mesh.lists.Count()),
      color(projector.VertexColor()),
      blending(projector.VertexColorBlending()) {
    mesh.m_RemovedIndices.Clear();
}

// Position and normal must already be in the decals component's space; only the tangent is
// transformed here. The target must have tangents, UVs or second UVs wherever the modes ask for
// them. Each list in use grows by one per call, so one index fits them all.
void GenericDecalsMeshBase::Intake::Keep(int vertex, const Vec3& position, const Vec3& normal) {
    VertexLists& lists = mesh.lists;
    lists.Vertices.push_back(position);
    lists.Normals.push_back(normal);
    if (decals.CurrentTangentsMode() == TangentsMode::Target) {
        lists.Tangents.emplace_back(Normalized(normalsToDecals * Vec3((*target.Tangents)[vertex])), 0);
    }
    if (decals.UseVertexColors()) {
        // Colours are optional: a target without them counts as white.
        const Color own = target.Colors && !target.Colors->empty() ? (*target.Colors)[vertex] : kWhite;
        lists.TargetVertexColors.push_back(own);
        lists.VertexColors.push_back(FinalColor(decals.VertexColorTint(), color, own, blending));
    }
    if (IsCopied(decals.CurrentUVMode())) lists.UVs.push_back((*target.UVs)[vertex]);
    if (IsCopied(decals.CurrentUV2Mode())) lists.UV2s.push_back((*target.UV2s)[vertex]);
}

void GenericDecalsMeshBase::Intake::Finish(bool isMirrored) {
    const RemovedIndices& culled = mesh.m_RemovedIndices;
    const std::vector<int>& corners = *target.Triangles;
    for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
        // Mirroring reverses the winding, so the first two corners are swapped: 4, 5, 6 is read as
        // 5, 4, 6.
        const int a = culled.AdjustedIndex(corners[first + isMirrored]);
        const int b = culled.AdjustedIndex(corners[first + !isMirrored]);
        const int c = culled.AdjustedIndex(corners[first + 2]);
        // A culled corner gives a negative index. With vertex 1 culled and firstVertex 20, the
        // triangle 0, 2, 3 becomes 0, 1, 2 and is stored as 20, 21, 22.
        if (a < 0 || b < 0 || c < 0) continue;
        for (int corner : {a, b, c}) mesh.m_Triangles.push_back(firstVertex + corner);
    }
    projector.VertexBlock.ExtendTo(mesh.lists.Vertices.size());
    projector.TriangleBlock.ExtendTo(mesh.m_Triangles.size());
    projector.ForgetProjections();
}

void GenericDecalsMeshBase::OffsetActiveProjectorVertices() {
    const Projector& projector = RequireActiveProjector();
    const float offset = projector.MeshOffset();
    if (Approximately(offset, 0) || !std::isfinite(offset)) return;

    const Mat3 toDecals(m_Decals->Node().WorldToLocal());
    // The transpose of the world-to-local matrix carries normals from local space to world space,
    // even under uneven scaling.
    const Mat3 normalsToWorld = glm::transpose(toDecals);
    std::vector<Vec3>& vertices = DrawnVertices();
    for (int i = projector.VertexBlock.Lower; i <= projector.VertexBlock.Upper; ++i) {
        // The step is measured in the world and then brought back. In a component scaled by 2, an
        // offset of 0.1 moves the vertex by 0.05 in local units. Each call adds the offset again.
        vertices[i] += toDecals * (offset * Normalized(normalsToWorld * lists.Normals[i]));
    }
}

}  // namespace Ovyn::DecalProjection
