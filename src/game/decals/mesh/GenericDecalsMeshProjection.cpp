/*
 * Fills the texture coordinates, tangents and vertex colours of a decal mesh, one projector's
 * vertex block at a time. The getters bring their list up to date on reading: a projector whose
 * flag is unset is projected and its flag set, so a second read costs little more than a walk over
 * the projectors. The Update methods for coordinates ignore the flags and calculate at once, but
 * refuse a mode that is not projected and a projector of another mesh. Positions and normals must
 * be in place first, since coordinates and tangents are worked out from them.
 */
#include "game/decals/mesh/GenericDecalsMesh.h"
#include "game/decals/utilities/Extensions.h"

// What is computed from a projector's box: texture coordinates, tangents and colours.
namespace Ovyn::DecalProjection {
namespace {

using enum ErrorKind;

// The null test has to come first, as the range test reads the list. The answer refers into the
// caller's list and holds only while that is unchanged.
const UVRectangle& RectangleAt(const std::vector<UVRectangle>* rectangles, int index, const char* refusal) {
    Require(rectangles && index >= 0 && index < std::ssize(*rectangles), IndexOutOfRange, refusal);
    return (*rectangles)[index];
}

// Blocks include their upper end, so an Upper of 11 asks for 12 entries. A longer list keeps its
// length, as other projectors may have entries there.
template <class T>
void Reach(std::vector<T>& list, const Block& block) {
    if (std::ssize(list) <= block.Upper) list.resize(block.Upper + 1);
}

}  // namespace

const std::vector<Vec4>& GenericDecalsMeshBase::Tangents() {
    RecalculateTangents();
    return lists.Tangents;
}

const std::vector<Vec2>& GenericDecalsMeshBase::UVs() {
    RecalculateUVs();
    return lists.UVs;
}

const std::vector<Vec2>& GenericDecalsMeshBase::UV2s() {
    Require(!HasUV2LightmappingMode(), InvalidOperation,
            "The lightmap for the UV2s can not be recalculated if the application is playing!");
    RecalculateUV2s();
    return lists.UV2s;
}

bool GenericDecalsMeshBase::HasUV2LightmappingMode() const {
    return m_Decals && m_Decals->CurrentUV2Mode() == UV2Mode::Lightmapping;
}

void GenericDecalsMeshBase::RecalculateUVs() {
    if (!m_Decals || !IsProjected(m_Decals->CurrentUVMode())) return;
    for (const auto& projector : m_Projectors) {
        if (!projector->IsUV1ProjectionCalculated) CalculateProjectedUV(*projector);
    }
}

void GenericDecalsMeshBase::RecalculateUV2s() {
    if (!m_Decals || !IsProjected(m_Decals->CurrentUV2Mode())) return;
    for (const auto& projector : m_Projectors) {
        if (!projector->IsUV2ProjectionCalculated) CalculateProjectedUV2(*projector);
    }
}

void GenericDecalsMeshBase::RecalculateTangents() {
    if (!m_Decals || m_Decals->CurrentTangentsMode() != TangentsMode::Project) return;
    for (const auto& projector : m_Projectors) {
        if (!projector->IsTangentProjectionCalculated) CalculateProjectedTangents(*projector);
    }
}

const UVRectangle& GenericDecalsMeshBase::UvRectangleOf(const Projector& projector) const {
    return RectangleAt(
        RequireDecals().CurrentUvRectangles(), projector.UV1RectangleIndex(),
        "The uv rectangle index of the active projector is not a valid index within the decals uv rectangles array!");
}

const UVRectangle& GenericDecalsMeshBase::Uv2RectangleOf(const Projector& projector) const {
    return RectangleAt(
        RequireDecals().CurrentUv2Rectangles(), projector.UV2RectangleIndex(),
        "The uv2 rectangle index of the active projector is not a valid index within the decals uv2 rectangles array!");
}

void GenericDecalsMeshBase::CalculateProjectedUV(Projector& projector) {
    const bool wrapped = RequireDecals().CurrentUVMode() != UVMode::Project;
    ProjectInto(lists.UVs, projector, UvRectangleOf(projector), wrapped);
    // Set last, so that a refusal on the way leaves the projector to be calculated on the next
    // read.
    projector.IsUV1ProjectionCalculated = true;
}

void GenericDecalsMeshBase::CalculateProjectedUV2(Projector& projector) {
    const bool wrapped = RequireDecals().CurrentUV2Mode() != UV2Mode::Project;
    ProjectInto(lists.UV2s, projector, Uv2RectangleOf(projector), wrapped);
    projector.IsUV2ProjectionCalculated = true;
}

void GenericDecalsMeshBase::ProjectInto(std::vector<Vec2>& uvs, const Projector& projector,
                                        const UVRectangle& rectangle, bool wrapped) const {
    RequireMember(projector);
    // Read from the right: from the space of the decals to the world, then into the projector's
    // box.
    const Mat4 toProjector = projector.WorldToProjectorMatrix() * m_Decals->Node().LocalToWorld();
    Reach(uvs, projector.VertexBlock);
    for (int i = projector.VertexBlock.Lower; i <= projector.VertexBlock.Upper; ++i) {
        // Wrapping shifts x and z by the depth times the slope: at x 0.3 and y -0.2, a normal with
        // x 0.5 moves x to 0.3 + 0.1 = 0.4. The clamp then keeps the picture within its rectangle.
        Vec3 place = MultiplyPoint(toProjector, lists.Vertices[i]);
        // Wrapped, a surface that slopes away takes more of the picture the deeper it lies.
        if (wrapped) place = glm::clamp(place - place.y * MultiplyVector(toProjector, lists.Normals[i]), -0.5f, 0.5f);
        // The box runs from -0.5 to 0.5, hence the half. With a lower left of (0.5, 0) and a size
        // of (0.5, 0.5), x 0.25 and z 0 give (0.875, 0.25).
        uvs[i] = rectangle.lowerLeftUV + rectangle.Size() * (Vec2(place.x, place.z) + 0.5f);
    }
}

void GenericDecalsMeshBase::CalculateProjectedTangents(Projector& projector) {
    RequireMember(projector);
    const Mat4 toDecals = RequireDecals().Node().WorldToLocal() * projector.ProjectorToWorldMatrix();
    // Normals go by the inverse transpose. The way back to the projector is itself the inverse of
    // `toDecals`, so the two inversions cancel and the plain transpose is left.
    const Mat3 normalsToProjector = glm::transpose(Mat3(toDecals));
    const Mat3 normalsToDecals = MatrixExtension::ForNormals(toDecals);
    Reach(lists.Tangents, projector.VertexBlock);
    for (int i = projector.VertexBlock.Lower; i <= projector.VertexBlock.Upper; ++i) {
        Vec2 normal = normalsToProjector * lists.Normals[i];
        // A normal along the z axis has nothing left in x and y to turn; this stand-by gives it
        // the tangent direction (1, 0, 0).
        if (Vector2Extension::Approximately(normal, Vec2(0))) normal = {0, 1};
        // (y, -x) is the normal turned by a quarter, so the two are at right angles within the
        // projector's xy plane.
        lists.Tangents[i] = Vec4(Normalized(normalsToDecals * Vec3(normal.y, -normal.x, 0)), -1);
    }
    projector.IsTangentProjectionCalculated = true;
}

void GenericDecalsMeshBase::UpdateProjectedUV(Projector& projector) {
    Require(RequireDecals().CurrentUvRectangles(), InvalidOperation, "Empty uv rectangles.");
    Require(IsProjected(m_Decals->CurrentUVMode()), InvalidOperation, "UV mode of the decals is not projected!");
    // Asked before the calculation, which would look up the rectangle first and could refuse a
    // foreign projector for its index instead.
    RequireMember(projector);
    CalculateProjectedUV(projector);
}

void GenericDecalsMeshBase::UpdateProjectedUV2(Projector& projector) {
    Require(RequireDecals().CurrentUv2Rectangles(), InvalidOperation, "Empty uv rectangles.");
    Require(IsProjected(m_Decals->CurrentUV2Mode()), InvalidOperation, "UV2 mode of the decals is not projected!");
    RequireMember(projector);
    CalculateProjectedUV2(projector);
}

// Blends from the target's colours and not from the last result, so repeated calls do not pile up.
// Nothing is resized here: both colour lists must already reach the end of the block.
void GenericDecalsMeshBase::UpdateVertexColors(const Projector& projector) {
    const GenericDecalsBase& decals = RequireDecals();
    RequireMember(projector);
    Require(decals.UseVertexColors(), InvalidOperation, "Vertex colors are not used.");
    for (int i = projector.VertexBlock.Lower; i <= projector.VertexBlock.Upper; ++i) {
        lists.VertexColors[i] = FinalColor(decals.VertexColorTint(), projector.VertexColor(),
                                           lists.TargetVertexColors[i], projector.VertexColorBlending());
    }
}

const GenericDecalsBase& GenericDecalsMeshBase::RequireDecals() const {
    Require(m_Decals.Get(), InvalidOperation, "Decals mesh is not initialized with a decals instance.");
    return *m_Decals;
}

void GenericDecalsMeshBase::RequireMember(const Projector& projector) const {
    Require(ContainsProjector(projector), Argument, "Projector is not part of the decals mesh.");
}

}  // namespace Ovyn::DecalProjection
