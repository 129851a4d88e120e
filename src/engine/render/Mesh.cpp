/*
 * Keeps a mesh's lists together with what is derived from them: normals, bounds and a revision
 * that advances on each change. Derived values are made late: Reshape stores a function for the
 * normals, which Data or Edit runs when next called, and Bounds measures the vertices only after a
 * change.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Model.h"

namespace Ovyn {

std::shared_ptr<Mesh> Mesh::LoadPath(const std::string& path) {
    return Model::LoadPart(path, &Model::Meshes);
}

const MeshData& Mesh::Data() const {
    MakeNormals();
    return data;
}

MeshData& Mesh::Edit() {
    // Pending normals are made before the caller gets the lists; made later, they would overwrite
    // the caller's own.
    MakeNormals();
    revision.Advance();
    boundsAreStale = true;
    return data;
}

void Mesh::Reshape(const std::function<void(MeshData&)>& change, std::function<void(MeshData&)> normals) {
    revision.Advance();
    boundsAreStale = true;
    change(data);
    // Replaces a maker that has not run yet, so several reshapes between two reads cost one making
    // of normals.
    pendingNormals = std::move(normals);
}

void Mesh::MakeNormals() const {
    // The member is emptied before the call, so the normals are made once per Reshape.
    if (const auto normals = std::exchange(pendingNormals, nullptr)) normals(data);
}

void Mesh::Clear() {
    // Dropped first, or Edit would make normals for lists that are about to be discarded.
    pendingNormals = nullptr;
    Edit() = {};
}

SubMesh Mesh::SubMeshAt(int index) const {
    // Without sub-meshes the index is ignored; otherwise one out of range throws.
    return data.SubMeshes.empty() ? SubMesh{0, static_cast<int>(data.Triangles.size())} : data.SubMeshes.at(index);
}

const Bounds& Mesh::Bounds() const {
    if (std::exchange(boundsAreStale, false)) {
        bounds = {};
        for (const Vec3& vertex : data.Vertices) bounds.Include(vertex);
    }
    return bounds;
}

bool Mesh::IsSound() const {
    const auto isVertex = [count = VertexCount()](int index) { return index >= 0 && index < count; };
    const auto fits = [this](const SubMesh& run) {
        // Subtracting rather than adding the two ints avoids an overflow with huge values.
        return run.FirstIndex >= 0 && run.IndexCount >= 0 &&
               run.IndexCount <= std::ssize(data.Triangles) - run.FirstIndex;
    };
    return std::ranges::all_of(data.Triangles, isVertex) && std::ranges::all_of(data.SubMeshes, fits);
}

void Mesh::RecalculateNormals() {
    pendingNormals = nullptr;
    Edit().Normals = SmoothNormals(data.Vertices, data.Triangles);
}

std::vector<Vec3> SmoothNormals(std::span<const Vec3> vertices, std::span<const int> triangles) {
    std::vector<Vec3> normals(vertices.size());
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
    // Leftover indices are ignored: seven make two triangles.
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const auto corners = triangles.subspan(first, 3);
        if (!std::ranges::all_of(corners, isVertex)) continue;
        const Vec3& origin = vertices[corners[0]];
        // Left unnormalized on purpose: its length is twice the triangle's area, which gives the
        // weighting.
        const Vec3 normal = Cross(vertices[corners[1]] - origin, vertices[corners[2]] - origin);
        for (int corner : corners) normals[corner] += normal;
    }
    // Not Normalized(): the sums of millimetre-sized triangles are shorter than it accepts.
    for (Vec3& normal : normals) normal *= RatioOrZero(1, Length(normal));
    return normals;
}

}  // namespace Ovyn
