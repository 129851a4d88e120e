#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Revision.h"

namespace Ovyn {

struct BoneWeight {
    std::array<int, 4> Indices{};
    std::array<float, 4> Weights{};
};

/// A run of a mesh's indices that is drawn with one material.
struct SubMesh {
    int FirstIndex = 0;
    int IndexCount = 0;
};

/// A mesh's lists. Those of the vertices are empty or as long as `Vertices`.
struct MeshData {
    std::vector<Vec3> Vertices;
    std::vector<Vec3> Normals;
    std::vector<Vec4> Tangents;
    std::vector<Color> Colors;
    std::vector<Vec2> UVs;
    std::vector<Vec2> UV2s;
    std::vector<BoneWeight> BoneWeights;
    std::vector<Mat4> BindPoses;     ///< For each bone, from the mesh's space to the bone's.
    std::vector<int> Triangles;      ///< Three indices each, clockwise from the front.
    std::vector<SubMesh> SubMeshes;  ///< Empty for one over all the triangles.
};

/// Triangles that the game can read and rewrite at any time. Loaded as "<model>#<name>"; copy one to change it alone.
class Mesh : public Asset {
public:
    std::string Name;
    /// A coarser stand-in for the distance, with the same sub-meshes.
    std::shared_ptr<Mesh> Far;
    /// Content may keep the game from building on a mesh's lists.
    bool IsReadable = true;

    Mesh() = default;
    explicit Mesh(MeshData data) : data(std::move(data)) {}
    static std::shared_ptr<Mesh> LoadPath(const std::string& path);

    const MeshData& Data() const;
    /// The lists, to be changed at once: ask again for each change. Bounds follow by themselves.
    MeshData& Edit();
    /// Changes the lists, as `Edit`, and leaves the normals to `normals`, which makes them from the other lists when
    /// they are next read: a mesh that is reshaped every frame is spared them until it is drawn. `change` may not
    /// read the normals.
    void Reshape(const std::function<void(MeshData&)>& change, std::function<void(MeshData&)> normals);
    void Clear();

    const std::vector<Vec3>& Vertices() const { return data.Vertices; }
    const std::vector<int>& Triangles() const { return data.Triangles; }
    int VertexCount() const { return static_cast<int>(data.Vertices.size()); }
    int SubMeshCount() const { return std::max(static_cast<int>(data.SubMeshes.size()), 1); }
    SubMesh SubMeshAt(int index) const;
    const Ovyn::Bounds& Bounds() const;
    const Revision& Changes() const { return revision; }

    /// Whether every index and sub-mesh lies within the lists. Any other mesh is not drawn.
    bool IsSound() const;
    void RecalculateNormals();

private:
    void MakeNormals() const;

    mutable MeshData data;  // its normals may yet be made on reading
    mutable std::function<void(MeshData&)> pendingNormals;
    Revision revision;
    mutable Ovyn::Bounds bounds;
    mutable bool boundsAreStale = true;
};

/// For each vertex, the mean of the normals of the triangles that use it, weighted by their areas.
std::vector<Vec3> SmoothNormals(std::span<const Vec3> vertices, std::span<const int> triangles);

}  // namespace Ovyn
