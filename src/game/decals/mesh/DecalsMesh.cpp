/*
 * Feeds target surfaces into the active projector of a decals mesh. Meshes and raw arrays are
 * checked against the component's modes, while a terrain is first turned into a grid of triangles;
 * both then reach InternalAdd, which brings vertices into the decals' space and keeps or culls
 * them by their normals. A projector must be active and able to receive before anything is added.
 * Smoothing works afterwards, on the normals already collected.
 */
#include "game/decals/mesh/DecalsMesh.h"

#include "engine/render/Terrain.h"
#include "game/decals/utilities/Extensions.h"

namespace Ovyn::DecalProjection {
namespace {

using enum ErrorKind;

/// The samples along one axis of a terrain that cover `low`..`high` metres; fewer than two where nothing is covered.
std::vector<int> SamplesCovering(float low, float high, float size, float spacing, std::optional<float> density) {
    // Rounds outwards so that the samples enclose the range: with a spacing of 2, 4.5 to 9 metres
    // gives samples 2 to 5, which is 4 to 10 metres. A range wholly off the terrain clamps to one
    // edge and leaves a single sample.
    const int first = RoundToInt(std::floor(Clamp(low, 0, size) / spacing));
    const int last = RoundToInt(std::ceil(Clamp(high, 0, size) / spacing));
    const float whole = last - first;
    // The step shrinks quickly as density rises. Over 100 intervals, density 0 gives a step of
    // 100, 0.5 gives 10 and 1 gives 2; without a density every sample is taken.
    const int step = density ? std::max(RoundToInt(Lerp(whole, 1, 1 - std::exp2(-7 * *density))), 1) : 1;

    // The last step is cut short to end exactly on the last sample: 0 to 10 in steps of 4 gives 0,
    // 4, 8, 10.
    std::vector<int> samples{first};
    while (samples.back() < last) samples.push_back(std::min(samples.back() + step, last));
    return samples;
}

MeshData TerrainPatch(const Terrain& terrain, const std::vector<int>& rows, const std::vector<int>& columns) {
    const Vec3 spacing = terrain.SampleScale();
    const float intervals = terrain.Resolution() - 1;
    const int stride = static_cast<int>(columns.size());
    MeshData patch;
    for (int x : rows) {
        for (int z : columns) {
            const int here = static_cast<int>(patch.Vertices.size());
            patch.Vertices.emplace_back(x * spacing.x, terrain.HeightAt(x, z), z * spacing.z);
            // The normal is looked up by a fraction of the terrain from 0 to 1, not by sample
            // number, hence the division by the intervals.
            patch.Normals.push_back(terrain.InterpolatedNormal(x / intervals, z / intervals));
            // The last row and column have no neighbour beyond them, so they start no cell.
            if (x == rows.back() || z == columns.back()) continue;
            // Vertices lie row by row, so this is the diagonally opposite corner. With three
            // columns, vertex 0 has corner 4 and makes the triangles 0, 1, 4 and 0, 4, 3.
            const int across = here + stride + 1;
            patch.Triangles.insert(patch.Triangles.end(), {here, here + 1, across, here, across, across - 1});
        }
    }
    return patch;
}

}  // namespace

void DecalsMesh::Add(const Mesh* mesh, const Mat4& worldToMesh, const Mat4& meshToWorld) {
    RequireReceivingProjector();
    Require(mesh, ArgumentNull, "The mesh parameter is not allowed to be null!");
    Require(mesh->IsReadable, Argument,
            "The mesh is not readable! Make sure the mesh can be read in the import settings and no static batching is "
            "used for it.");
    // A list is missing only where there are vertices for it to describe: an empty mesh lacks nothing, and adds
    // nothing.
    Require(!mesh->Triangles().empty() || mesh->Vertices().empty(), NullReference,
            "The triangles in the mesh are null!");
    if (mesh->Vertices().empty()) return;

    // Declared here because TargetArrays holds pointers, and normals made for the mesh have to
    // live until the call below returns.
    std::vector<Vec3> madeNormals;
    Add(TargetArrays::Of(mesh->Data(), *Decals(), madeNormals), worldToMesh, meshToWorld);
}

void DecalsMesh::Add(const TargetArrays& target, const Mat4& worldToMesh, const Mat4& meshToWorld) {
    RequireReceivingProjector();
    target.CheckGeometry();
    target.CheckAttributes(*Decals(), false);
    // A negative determinant means that the transform mirrors, as a scale of -1 along one axis
    // does. A matrix and its inverse share that sign, so either would serve.
    InternalAdd(target, Decals()->Node().WorldToLocal() * meshToWorld, MatrixExtension::Determinant(worldToMesh) < 0);
}

void DecalsMesh::InternalAdd(const TargetArrays& target, const Mat4& meshToDecals, bool isMirrored) {
    // A projector without volume, or a target flattened by a zero scale, adds nothing and raises
    // no error.
    if (!ActiveDecalProjector()->HasVolume() || !MatrixExtension::IsInvertible(meshToDecals)) return;
    const Facing facing = FacingOf(*ActiveDecalProjector());
    // Normals need their own matrix, because under uneven scaling the one for points would tilt
    // them off the surface.
    const Mat3 normalsToDecals = MatrixExtension::ForNormals(meshToDecals);

    Intake intake(*this, target, normalsToDecals);
    // Every vertex is reported to the intake exactly once and in order, as kept or culled, before
    // Finish is called.
    for (int i = 0; i < std::ssize(*target.Vertices); ++i) {
        const Vec3 normal = Normalized(normalsToDecals * (*target.Normals)[i]);
        if (facing.Keeps(normal)) {
            intake.Keep(i, MultiplyPoint(meshToDecals, (*target.Vertices)[i]), normal);
        } else {
            intake.Cull(i);
        }
    }
    intake.Finish(isMirrored);
}

void DecalsMesh::Add(const Terrain* terrain, const Mat4& terrainToDecals) {
    AddTerrain(terrain, std::nullopt, terrainToDecals);
}

void DecalsMesh::Add(const Terrain* terrain, float density, const Mat4& terrainToDecals) {
    Require(density >= 0 && density <= 1, ArgumentOutOfRange, "The density has to be in the range [0.0f, 1.0f].");
    AddTerrain(terrain, density, terrainToDecals);
}

void DecalsMesh::AddTerrain(const Terrain* terrain, std::optional<float> density, const Mat4& terrainToDecals) {
    const Projector& projector = RequireReceivingProjector();
    Require(terrain, ArgumentNull, "The terrain parameter is not allowed to be null!");
    Require(Decals()->CurrentTangentsMode() != TangentsMode::Target, InvalidOperation, "Terrains don't have tangents!");
    Require(!IsCopied(Decals()->CurrentUVMode()), InvalidOperation, "Terrains don't have uv's!");
    Require(!IsCopied(Decals()->CurrentUV2Mode()), InvalidOperation, "Terrains don't have uv2's!");
    if (!terrain->HasHeights() || !projector.HasVolume()) return;

    // Only the terrain's position is subtracted, so the choice of samples follows the world's axes
    // and units; terrainToDecals matters only for the vertices.
    const Vec3 low = projector.WorldBounds().Min - terrain->Node().Position();
    const Vec3 high = projector.WorldBounds().Max - terrain->Node().Position();
    const std::vector<int> rows = SamplesCovering(low.x, high.x, terrain->Size.x, terrain->SampleScale().x, density);
    const std::vector<int> columns = SamplesCovering(low.z, high.z, terrain->Size.z, terrain->SampleScale().z, density);
    // A single row or column encloses no cell and so gives no triangles.
    if (rows.size() < 2 || columns.size() < 2) return;

    const MeshData patch = TerrainPatch(*terrain, rows, columns);
    // Coordinates and tangents stay unset, which is why the modes that copy them were refused
    // above. The patch must outlive this call, since only pointers to its lists are passed.
    InternalAdd({.Vertices = &patch.Vertices, .Normals = &patch.Normals, .Triangles = &patch.Triangles},
                terrainToDecals, false);
}

void DecalsMesh::SmoothActiveProjectorNormals(float smoothFactor) {
    const Projector& projector = RequireActiveProjector();
    Require(smoothFactor >= 0 && smoothFactor <= 1, ArgumentOutOfRange, "The smooth factor has to be in [0.0f, 1.0f].");
    // The projector's up axis in world space; a factor of 0 keeps each normal's direction and 1
    // replaces it by this axis.
    const Vec3 up = Normalized(projector.Rotation()) * kUp;
    // The upper end is inclusive, and a block whose upper end lies below its lower one is passed
    // over.
    for (int i = projector.VertexBlock.Lower; i <= projector.VertexBlock.Upper; ++i) {
        lists.Normals[i] = Normalized(Lerp(lists.Normals[i], up, smoothFactor));
    }
}

}  // namespace Ovyn::DecalProjection
