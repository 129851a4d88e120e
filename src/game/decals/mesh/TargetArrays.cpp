/*
 * Picks the lists of a target mesh that the modes of a decals component ask for, and checks lists
 * before they are used. `Of` borrows pointers into the mesh and refuses a needed list that is
 * empty or of the wrong length. The two checks do the same for arrays that may have been put
 * together otherwise; `CheckGeometry` belongs first, because `CheckAttributes` reads the vertex
 * count without asking whether there are vertices.
 */
#include "game/decals/mesh/TargetArrays.h"

#include "game/decals/components/GenericDecalsBase.h"

namespace Ovyn::DecalProjection {
namespace {

using enum ErrorKind;

void RequireMeshCount(const MeshData& mesh, std::size_t count, std::string_view name) {
    if (count == mesh.Vertices.size()) return;
    throw DecalError(Format, fmt::format("The number of vertices in the mesh does not match the number of {}!", name));
}

template <class T>
const std::vector<T>* Needed(const MeshData& mesh, const std::vector<T>& list, std::string_view name) {
    // A mesh marks a missing list by leaving it empty, so empty is refused here before the lengths
    // are compared.
    if (list.empty()) throw DecalError(NullReference, fmt::format("The {} in the mesh are null!", name));
    RequireMeshCount(mesh, list.size(), name);
    return &list;
}

template <class Mode>
const std::vector<Vec2>* CoordinatesFor(Mode mode, const MeshData& mesh) {
    if (mode == Mode::TargetUV) return Needed(mesh, mesh.UVs, "uv's");
    // Null tells that the mode takes no coordinates from the mesh.
    return mode == Mode::TargetUV2 ? Needed(mesh, mesh.UV2s, "uv2's") : nullptr;
}

void RequireGiven(const void* list, std::string_view name, ErrorKind kind = ArgumentNull) {
    if (!list) throw DecalError(kind, fmt::format("The {} parameter is not allowed to be null!", name));
}

void RequireCount(const TargetArrays& arrays, std::size_t count, std::string_view name) {
    if (count == arrays.Vertices->size()) return;
    throw DecalError(Format, fmt::format("The number of vertices does not match the number of {}!", name));
}

}  // namespace

TargetArrays TargetArrays::Of(const MeshData& mesh, const GenericDecalsBase& decals, std::vector<Vec3>& madeNormals) {
    TargetArrays arrays{.Vertices = &mesh.Vertices, .Triangles = &mesh.Triangles};
    // The result points into `madeNormals` in this case, so the caller has to keep that list alive
    // and unchanged as long as the arrays are in use.
    if (mesh.Normals.empty()) madeNormals = SmoothNormals(mesh.Vertices, mesh.Triangles);
    arrays.Normals = Needed(mesh, mesh.Normals.empty() ? madeNormals : mesh.Normals, "normals");
    if (decals.CurrentTangentsMode() == TangentsMode::Target) arrays.Tangents = Needed(mesh, mesh.Tangents, "tangents");
    // Missing colours are no error, unlike missing tangents: the pointer just stays null.
    if (decals.UseVertexColors() && !mesh.Colors.empty()) arrays.Colors = Needed(mesh, mesh.Colors, "colors");
    arrays.UVs = CoordinatesFor(decals.CurrentUVMode(), mesh);
    arrays.UV2s = CoordinatesFor(decals.CurrentUV2Mode(), mesh);
    return arrays;
}

void TargetArrays::CheckGeometry() const {
    RequireGiven(Vertices, "vertices");
    RequireGiven(Normals, "normals");
    RequireGiven(Triangles, "triangles");
    RequireCount(*this, Normals->size(), "normals");
    // The cast turns a negative index into a huge number, so -1 fails the same comparison as an
    // index past the end.
    const auto isVertex = [count = Vertices->size()](int index) { return static_cast<std::size_t>(index) < count; };
    Require(std::ranges::all_of(*Triangles, isVertex), IndexOutOfRange,
            "A triangle refers to a vertex that does not exist!");
}

void TargetArrays::CheckAttributes(const GenericDecalsBase& decals, bool isSkinned) const {
    if (decals.CurrentTangentsMode() == TangentsMode::Target) {
        RequireGiven(Tangents, "tangents");
        RequireCount(*this, Tangents->size(), "tangents");
    }
    if (IsCopied(decals.CurrentUVMode())) {
        RequireGiven(UVs, "uv");
        RequireCount(*this, UVs->size(), "uv's");
    }
    if (IsCopied(decals.CurrentUV2Mode())) {
        RequireGiven(UV2s, "uv2", isSkinned ? NullReference : ArgumentNull);
        RequireCount(*this, UV2s->size(), "uv2's");
    }
    // Colours may be absent or empty, but a list that is there must have one for each vertex.
    if (decals.UseVertexColors() && Colors && !Colors->empty()) {
        Require(Colors->size() == Vertices->size(), Format,
                "The number of vertices does not macht the number of colors!");
    }
}

}  // namespace Ovyn::DecalProjection
