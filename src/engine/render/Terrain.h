#pragma once

#include "engine/render/MeshRenderer.h"

namespace Ovyn {

/// Ground shaped by a square grid of heights. It reaches from its object along +x and +z.
class Terrain : public MeshRenderer {
public:
    Vec3 Size{100, 10, 100};
    /// In 0..1 of `Size.y`, row after row along z, each row along x. Their count is a square.
    std::vector<float> Heights;
    /// Texels along each side of the map that says which kind of ground lies where.
    int GroundMapResolution = 512;

    static void Describe(Description<Terrain>& type);

    /// Samples along each side.
    int Resolution() const;
    bool HasHeights() const { return Resolution() >= 2; }
    /// Metres from one sample to the next along x and z; y is the greatest height.
    Vec3 SampleScale() const;
    /// In metres above the object. The sample is held to the grid.
    float HeightAt(int x, int z) const;
    /// `x` and `z` go from 0 to 1 across the terrain.
    Vec3 InterpolatedNormal(float x, float z) const;

    /// After `Size` or `Heights` have changed.
    void RebuildMesh();
    void OnCreate() override { RebuildMesh(); }

private:
    Vec3 NormalAt(int x, int z) const;
};

}  // namespace Ovyn
