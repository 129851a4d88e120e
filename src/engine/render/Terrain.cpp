/*
 * Turns a flat list of heights into a mesh and answers for heights and normals on the grid. The
 * side length is worked out from the list's size at each call, and held sample indices let normals
 * be taken at the edges without special cases.
 */
#include "engine/render/Terrain.h"

namespace Ovyn {

void Terrain::Describe(Description<Terrain>& type) {
    type.Base<MeshRenderer>();
    OVYN_FIELDS(type, Size, Heights, GroundMapResolution);
}

int Terrain::Resolution() const {
    // The cast rounds down: 10 heights give a side of 3, and the last one goes unused.
    return static_cast<int>(std::sqrt(static_cast<double>(Heights.size())));
}

Vec3 Terrain::SampleScale() const {
    const float intervals = std::max(Resolution() - 1, 1);
    return Size / Vec3(intervals, 1, intervals);
}

float Terrain::HeightAt(int x, int z) const {
    const int side = Resolution();
    return side == 0 ? 0 : Heights[Clamp(z, 0, side - 1) * side + Clamp(x, 0, side - 1)] * Size.y;
}

Vec3 Terrain::NormalAt(int x, int z) const {
    const int last = Resolution() - 1;
    // Two intervals inside the grid, one at an edge, where the held height makes the slope
    // one-sided, and none for a single sample, whose slope is then 0.
    const auto span = [last](int sample) { return std::min(sample + 1, last) - std::max(sample - 1, 0); };
    const float slopeX = RatioOrZero(HeightAt(x + 1, z) - HeightAt(x - 1, z), span(x) * SampleScale().x);
    const float slopeZ = RatioOrZero(HeightAt(x, z + 1) - HeightAt(x, z - 1), span(z) * SampleScale().z);
    return Normalized(Vec3(-slopeX, 1, -slopeZ));
}

Vec3 Terrain::InterpolatedNormal(float x, float z) const {
    const Vec2 place = Vec2(Clamp01(x), Clamp01(z)) * static_cast<float>(std::max(Resolution() - 1, 0));
    // With 5 samples, x = 0.6 lies at 2.4: cell 2, blend 0.4. At x = 1 the blend is 0, so the
    // neighbour past the grid has no weight.
    const glm::ivec2 cell(place);
    const Vec2 blend = place - Vec2(cell);
    const auto row = [&](int at) { return Lerp(NormalAt(cell.x, at), NormalAt(cell.x + 1, at), blend.x); };
    return Normalized(Lerp(row(cell.y), row(cell.y + 1), blend.y));
}

void Terrain::RebuildMesh() {
    MeshData& data = OwnMesh().Edit() = {};
    if (!HasHeights()) return;
    const int side = Resolution();
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            data.Vertices.emplace_back(x * SampleScale().x, HeightAt(x, z), z * SampleScale().z);
            data.Normals.push_back(NormalAt(x, z));
            data.UVs.push_back(Vec2(x, z) / static_cast<float>(side - 1));
            if (x == side - 1 || z == side - 1) continue;
            const int near = z * side + x;
            const int far = near + side;
            // With a side of 3, the first cell gives 0, 3, 4 and 0, 4, 1.
            data.Triangles.insert(data.Triangles.end(), {near, far, far + 1, near, far + 1, near + 1});
        }
    }
}

}  // namespace Ovyn
