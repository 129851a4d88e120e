/*
 * Spreads one decals mesh over renderer children and keeps those children in step with it.
 * UpdateDecalsMeshes groups the projectors, cuts the data for each group, matches the number of
 * children to the groups and hands the data to Show. It also keeps copies of colors and
 * coordinates, which the single-attribute updates later refill and write without touching the
 * rest. Groups, kept arrays and renderers belong together by index, so their order matters.
 */
#include "game/decals/components/GenericDecalsBase.h"
#include "game/decals/mesh/GenericDecalsMesh.h"

namespace Ovyn::DecalProjection {
namespace {

using enum ErrorKind;

/// What one renderer shows.
struct Group {
    // Both blocks count entries of the whole mesh and include their upper end.
    Block Vertices;
    Block Indices;
};

/// Runs of whole projectors that fit one renderer each. A projector that alone is too large is left out.
std::vector<Group> GroupsOf(const GenericDecalsMeshBase& mesh) {
    constexpr int kMost = GenericDecalsBase::c_MaximumVertexCount;
    std::vector<Group> groups;
    for (const auto& projector : mesh.Projectors()) {
        const Group own{projector->VertexBlock, projector->TriangleBlock};
        // Upper is inclusive, so a difference below the limit means a count up to it: vertices 0
        // to 65534 give 65534 and still fit, while an upper end of 65535 starts a new group. The
        // span also covers a projector that was left out, so no later one can join a run across
        // it.
        if (!groups.empty() && own.Vertices.Upper - groups.back().Vertices.Lower < kMost) {
            groups.back().Vertices.Upper = own.Vertices.Upper;
            groups.back().Indices.Upper = own.Indices.Upper;
        } else if (own.Vertices.Count() <= kMost) {
            groups.push_back(own);
        }
    }
    // A mesh without projectors still gets one group, so one renderer child remains for the shadow
    // and light probe getters to read.
    if (mesh.Projectors().empty()) groups.emplace_back();
    return groups;
}

}  // namespace

void GenericDecalsBase::OnEnable() {
    // The list of renderers is not among the described fields, so it is rebuilt from the children;
    // a new child is made only when none is found.
    InitializeDecalsMeshRenderers();
    if (m_DecalsMeshRenderers.empty()) PushDecalsMeshRenderer();
}

void GenericDecalsBase::InitializeDecalsMeshRenderers() {
    m_DecalsMeshRenderers.clear();
    for (const SceneObject* child : Node().Children()) {
        if (auto* renderer = child->Get<DecalsMeshRenderer>()) m_DecalsMeshRenderers.push_back(renderer);
    }
}

void GenericDecalsBase::PushDecalsMeshRenderer() {
    SceneObject& child = SceneObject::Create("Decals Mesh Renderer", &Node());
    DecalsMeshRenderer& renderer = AddDecalsMeshRendererComponentToSceneObject(child);
    // Only the material is passed on here. Shadow and light probe settings come from the added
    // component, not from its siblings.
    renderer.MeshRenderer().SetMaterial(CurrentMaterial());
    m_DecalsMeshRenderers.push_back(renderer);
}

void GenericDecalsBase::PopDecalsMeshRenderer() {
    if (m_DecalsMeshRenderers.empty()) return;
    // The reference can be null, in which case only its entry is dropped.
    if (const DecalsMeshRenderer* last = m_DecalsMeshRenderers.back()) last->Node().DestroyNow();
    m_DecalsMeshRenderers.pop_back();
}

bool GenericDecalsBase::IsDecalsMeshRenderer(const Renderer& renderer) const {
    // Compares addresses. MeshRenderer() adds a renderer where one is missing, so even this
    // question can create one.
    return std::ranges::any_of(m_DecalsMeshRenderers,
                               [&](const auto& own) { return &own->MeshRenderer() == &renderer; });
}

DecalsMeshRenderer& GenericDecalsBase::FirstRenderer() const {
    Require(!m_DecalsMeshRenderers.empty(), IndexOutOfRange, "The decals instance has no renderer.");
    return *m_DecalsMeshRenderers.front();
}

void GenericDecalsBase::ApplyMaterialToMeshRenderers() {
    for (const auto& renderer : m_DecalsMeshRenderers) renderer->MeshRenderer().SetMaterial(CurrentMaterial());
}

void GenericDecalsBase::SetCastShadows(bool cast) {
    for (const auto& renderer : m_DecalsMeshRenderers) renderer->MeshRenderer().CastShadows = cast;
}

void GenericDecalsBase::SetReceiveShadows(bool receive) {
    for (const auto& renderer : m_DecalsMeshRenderers) renderer->MeshRenderer().ReceiveShadows = receive;
}

void GenericDecalsBase::SetUseLightProbes(bool use) {
    for (const auto& renderer : m_DecalsMeshRenderers) renderer->UseLightProbes = use;
}

void GenericDecalsBase::SetLightProbeAnchor(SceneObject* anchor) {
    for (const auto& renderer : m_DecalsMeshRenderers) renderer->LightProbeAnchor = anchor;
}

void GenericDecalsBase::RequireOwn(const GenericDecalsMeshBase* mesh) const {
    Require(mesh, NullReference, "The passed decals mesh is null.");
    Require(mesh->DecalsBase() == this, InvalidOperation, "The decals mesh is not linked to this decals instance.");
}

MeshData GenericDecalsBase::DataOf(GenericDecalsMeshBase& mesh, const Block& vertices, const Block& indices) const {
    // A list that ends before the block does comes back empty, which leaves that attribute out of
    // the data.
    const auto part = [&](const auto& list) { return CopyListRangeToArray(list, vertices.Lower, vertices.Upper); };
    // Lightmap coordinates cannot be made in a running game: a mesh written whole refuses, a split one goes without.
    const bool isSplit = std::ssize(mesh.Vertices()) > c_MaximumVertexCount;
    const bool hasUv2s = m_UV2Mode != UV2Mode::None && !(isSplit && m_UV2Mode == UV2Mode::Lightmapping);

    MeshData data{.Vertices = part(mesh.DrawnVertices()), .UVs = part(mesh.UVs())};
    if (m_NormalsMode != NormalsMode::None) data.Normals = part(mesh.Normals());
    if (m_TangentsMode != TangentsMode::None) data.Tangents = part(mesh.Tangents());
    if (m_UseVertexColors) data.Colors = part(mesh.VertexColors());
    if (hasUv2s) data.UV2s = part(mesh.UV2s());
    data.Triangles = CopyListRangeToArray(mesh.Triangles(), indices.Lower, indices.Upper);
    // Each renderer's mesh counts its vertices from 0: in a group that starts at vertex 65000,
    // index 65010 becomes 10.
    for (int& index : data.Triangles) index -= vertices.Lower;
    return data;
}

void GenericDecalsBase::UpdateDecalsMeshes(GenericDecalsMeshBase* mesh) {
    RequireOwn(mesh);
    // All data is cut before any child or kept array changes, so a refusal while reading the mesh
    // leaves the shown decals as they were.
    const std::vector<Group> groups = GroupsOf(*mesh);
    std::vector<MeshData> parts;
    parts.reserve(groups.size());
    for (const Group& group : groups) parts.push_back(DataOf(*mesh, group.Vertices, group.Indices));

    while (m_DecalsMeshRenderers.size() < groups.size()) PushDecalsMeshRenderer();
    while (m_DecalsMeshRenderers.size() > groups.size()) PopDecalsMeshRenderer();
    // The kept arrays describe the previous grouping and would no longer match the renderers.
    mesh->m_PreservedVertexColorArrays.Arrays.clear();
    mesh->m_PreservedProjectedUVArrays.Arrays.clear();
    mesh->m_PreservedProjectedUV2Arrays.Arrays.clear();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The copies have to be taken before Show, because the move gives the arrays away.
        mesh->m_PreservedVertexColorArrays.Keep(parts[i].Colors);
        mesh->m_PreservedProjectedUVArrays.Keep(parts[i].UVs);
        mesh->m_PreservedProjectedUV2Arrays.Keep(parts[i].UV2s);
        Show(*m_DecalsMeshRenderers[i], std::move(parts[i]), *mesh, groups[i].Vertices);
    }
    // The renderers now hold freshly written meshes, so an earlier optimization no longer counts.
    SetDecalsMeshesAreNotOptimized();
}

// Refills the kept arrays from the mesh's current list and assigns each one to its renderer's
// mesh. This works only while the vertices are those of the last whole write, so the total is
// compared before anything is written: kept arrays of 65000 and 5000 entries need a list of
// exactly 70000.
template <class T>
void GenericDecalsBase::Rewrite(std::vector<T> MeshData::* attribute, const std::vector<T>& list,
                                PreservedArrays<T>& preserved, std::string_view plural, std::string_view singular) {
    if (!preserved.IsOn) {
        throw DecalError(InvalidOperation,
                         fmt::format("{} can only be updated if the decals mesh preserves them.", plural));
    }
    std::size_t total = 0;
    for (const std::vector<T>& array : preserved.Arrays) total += array.size();
    if (total != list.size()) {
        throw DecalError(
            InvalidOperation,
            fmt::format("The preserved {} count doesn't match the one from the decals mesh. Avoid changes on "
                        "the decals mesh which affect the number of vertices, after it was used to update "
                        "the decals instance as preserving arrays are used.",
                        singular));
    }

    auto next = list.begin();
    for (std::size_t i = 0; i < std::min(preserved.Arrays.size(), m_DecalsMeshRenderers.size()); ++i) {
        std::vector<T>& array = preserved.Arrays[i];
        // The exchange yields the start of this array's share and moves next past it: with 65000
        // and 5000 entries, the copies start at 0 and 65000.
        std::copy_n(std::exchange(next, next + std::ssize(array)), array.size(), array.begin());
        // An empty kept array means that this renderer was given no such attribute, so there is
        // nothing to replace.
        if (!array.empty()) m_DecalsMeshRenderers[i]->MeshRenderer().OwnMesh().Edit().*attribute = array;
    }
}

void GenericDecalsBase::UpdateVertexColors(GenericDecalsMeshBase* mesh) {
    // Ownership comes first, as it also rules out null before the mesh is read; the mode is
    // checked next, and Rewrite checks the preserved arrays last.
    RequireOwn(mesh);
    Require(m_UseVertexColors, InvalidOperation, "Vertex colors are not used.");
    Rewrite(&MeshData::Colors, mesh->VertexColors(), mesh->m_PreservedVertexColorArrays, "Vertex colors",
            "vertex color");
}

void GenericDecalsBase::UpdateProjectedUVs(GenericDecalsMeshBase* mesh) {
    RequireOwn(mesh);
    // Copied coordinates do not depend on the projector, so only projected ones can be refreshed
    // this way.
    Require(IsProjected(m_UVMode), InvalidOperation, "The current uv mode is not projecting.");
    Rewrite(&MeshData::UVs, mesh->UVs(), mesh->m_PreservedProjectedUVArrays, "Projected UVs", "UV");
}

void GenericDecalsBase::UpdateProjectedUV2s(GenericDecalsMeshBase* mesh) {
    RequireOwn(mesh);
    Require(IsProjected(m_UV2Mode), InvalidOperation, "The current uv2 mode is not projecting.");
    Rewrite(&MeshData::UV2s, mesh->UV2s(), mesh->m_PreservedProjectedUV2Arrays, "Projected UV2s", "UV2");
}

}  // namespace Ovyn::DecalProjection
