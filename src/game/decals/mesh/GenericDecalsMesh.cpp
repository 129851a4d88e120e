/*
 * Keeps projectors, vertex lists, triangle indices and blocks consistent with each other. Append
 * links a projector, the mesh and the decals component, and opens empty blocks at the ends of the
 * lists; ReleaseProjectors undoes those links. The methods that rework geometry rely on the active
 * projector's blocks being last, so these can grow or shrink without moving another's.
 * RemoveProjector can take a block out of the middle and therefore shifts everything behind it.
 */
#include "game/decals/mesh/GenericDecalsMesh.h"

namespace Ovyn::DecalProjection {
namespace {

using enum ErrorKind;

void RequirePreservable(const GenericDecalsBase* decals, bool (*uses)(const GenericDecalsBase&), const char* unused) {
    Require(decals, InvalidOperation, "Unable to set preserving value while no valid decals instance is set.");
    Require(uses(*decals), InvalidOperation, unused);
}

}  // namespace

// Projectors are shared and may outlive the mesh, so their pointers back to it have to be reset
// here.
GenericDecalsMeshBase::~GenericDecalsMeshBase() {
    ReleaseProjectors();
}

void GenericDecalsMeshBase::InitializeWith(GenericDecalsBase* decals) {
    // Has to come before the new component is stored: it unlinks the mesh from the component that
    // is still held in m_Decals.
    ClearAll();
    m_Decals = decals;
    m_PreservedVertexColorArrays.Switch(false);
    m_PreservedProjectedUVArrays.Switch(false);
    m_PreservedProjectedUV2Arrays.Switch(false);
}

void GenericDecalsMeshBase::ClearAll() {
    ReleaseProjectors();
    lists = {};
    m_Triangles.clear();
}

void GenericDecalsMeshBase::ReleaseProjectors() {
    // The list is emptied before the projectors are reset, so the mesh already has none while that
    // runs.
    for (const auto& projector : std::exchange(m_Projectors, {})) projector->ResetDecalsMesh();
    // The component may be linked to another mesh, and that link must stay.
    if (m_Decals && m_Decals->m_LinkedDecalsMesh == this) m_Decals->m_LinkedDecalsMesh = nullptr;
}

void GenericDecalsMeshBase::Append(std::shared_ptr<Projector> projector) {
    // All conditions are tested before the first change, so a refused projector leaves the mesh,
    // the component and the previous projector as they were.
    Require(projector != nullptr, ArgumentNull, "Projector parameter is not allowed to be null!");
    Require(!projector->DecalsMesh, InvalidOperation, "Projector is already used in this or another instance!");
    Require(m_Decals.Get(), NullReference, "Projectors can only be added if the decals is not null!");
    Require(!m_Decals->IsLinkedWithADecalsMesh() || m_Decals->LinkedDecalsMesh() == this, InvalidOperation,
            "The decals instance is already linked to another decals mesh.");

    // The active projector is simply the last in the list, so the previous one must be looked up
    // before the new one is added.
    if (Projector* previous = ActiveDecalProjector()) previous->IsActiveProjector = false;
    projector->DecalsMesh = this;
    projector->IsActiveProjector = true;
    SetRangesForAddedProjector(*projector);
    m_Projectors.push_back(std::move(projector));
    m_Decals->m_LinkedDecalsMesh = this;
}

void GenericDecalsMeshBase::SetRangesForAddedProjector(Projector& projector) {
    projector.VertexBlock = Block::EmptyAt(lists.Vertices.size());
    projector.TriangleBlock = Block::EmptyAt(m_Triangles.size());
}

void GenericDecalsMeshBase::RemoveProjector(Projector& projector) {
    if (!ContainsProjector(projector)) return;
    const Block vertices = projector.VertexBlock;
    const Block indices = projector.TriangleBlock;

    RemoveTrianglesAt(indices.Lower, indices.Count() / 3);
    // After the erase, the entries from Lower onwards belong to later projectors. If the removed
    // block held vertices 10 to 19, an index of 25 there becomes 15.
    for (int& index : std::span(m_Triangles).subspan(indices.Lower)) index -= vertices.Count();
    lists.RemoveRange(vertices.Lower, vertices.Count());
    RemoveBonesAndAdjustBoneWeightIndices(projector);

    const auto place = std::ranges::find(m_Projectors, &projector, &std::shared_ptr<Projector>::get);
    for (const auto& later : std::span(place + 1, m_Projectors.end())) {
        later->VertexBlock.MoveDown(vertices.Count());
        later->TriangleBlock.MoveDown(indices.Count());
    }
    // Comes before the erase, which may drop the last owner and destroy the projector that the
    // reference names.
    projector.ResetDecalsMesh();
    m_Projectors.erase(place);
    // With no projector left, this just frees the component for another mesh.
    if (m_Projectors.empty()) ReleaseProjectors();
}

GenericDecalProjectorBase& GenericDecalsMeshBase::RequireActiveProjector() const {
    Require(ActiveDecalProjector(), InvalidOperation, "There is no active projector.");
    return *ActiveDecalProjector();
}

int GenericDecalsMeshBase::AddVertexBetween(int a, int b, float t) {
    // Upper is inclusive, so one vertex appended at the end of the lists moves it by one.
    ++RequireActiveProjector().VertexBlock.Upper;
    return lists.AddBetween(a, b, t);
}

void GenericDecalsMeshBase::RemoveTrianglesAt(int index, int count) {
    // Dividing the space that is left, rather than multiplying count, avoids an overflow in the
    // test. With 12 entries and index 6, up to (12 - 6) / 3 = 2 triangles may go.
    Require(index >= 0 && count >= 0 && count <= (std::ssize(m_Triangles) - index) / 3, ArgumentOutOfRange,
            "The triangles to remove are not in the decals mesh.");
    m_Triangles.erase(m_Triangles.begin() + index, m_Triangles.begin() + index + 3 * count);
}

// The removed indices are positions in the whole vertex list, as numbered before the removal. With
// 4 and 6 removed, index 5 becomes 4 and 7 becomes 5. Triangles that use a removed vertex must
// already be gone, as such an index has no valid new value.
void GenericDecalsMeshBase::RemoveAndAdjustIndices(int lowerTriangleIndex, const RemovedIndices& removed) {
    AdjustTriangleIndices(lowerTriangleIndex, removed);
    RemoveIndices(removed);
}

void GenericDecalsMeshBase::AdjustTriangleIndices(int lowerTriangleIndex, const RemovedIndices& removed) {
    // Fits the block to the list, which the caller may have shortened or lengthened directly.
    RequireActiveProjector().TriangleBlock.ExtendTo(m_Triangles.size());
    for (std::size_t i = lowerTriangleIndex; i < m_Triangles.size(); ++i)
        m_Triangles[i] = removed.AdjustedIndex(m_Triangles[i]);
}

void GenericDecalsMeshBase::RemoveIndices(const RemovedIndices& removed) {
    Projector& projector = RequireActiveProjector();
    lists.Remove(removed);
    projector.VertexBlock.ExtendTo(lists.Vertices.size());
}

void GenericDecalsMeshBase::SetPreserveVertexColorArrays(bool preserve) {
    // Only switching on has conditions. Switching off works without a component too, and discards
    // the copies kept so far.
    if (preserve) {
        RequirePreservable(
            m_Decals, [](const GenericDecalsBase& decals) { return decals.UseVertexColors(); },
            "Unable to preserve vertex color arrays for a decals instance that does not use them.");
    }
    m_PreservedVertexColorArrays.Switch(preserve);
}

void GenericDecalsMeshBase::SetPreserveProjectedUVArrays(bool preserve) {
    if (preserve) {
        RequirePreservable(
            m_Decals, [](const GenericDecalsBase& decals) { return IsProjected(decals.CurrentUVMode()); },
            "Unalble to preserve uv arrays for a decals instance that does not use them.");
    }
    m_PreservedProjectedUVArrays.Switch(preserve);
}

void GenericDecalsMeshBase::SetPreserveProjectedUV2Arrays(bool preserve) {
    if (preserve) {
        RequirePreservable(
            m_Decals, [](const GenericDecalsBase& decals) { return IsProjected(decals.CurrentUV2Mode()); },
            "Unable to preserve uv arrays for a decals instance that does not use them.");
    }
    m_PreservedProjectedUV2Arrays.Switch(preserve);
}

}  // namespace Ovyn::DecalProjection
