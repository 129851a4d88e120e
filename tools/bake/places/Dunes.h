#pragma once

#include "bake/places/Footprint.h"

namespace Ovyn::Bake {

/// The sand of a place: level just under the paving, dunes away from it, and ever coarser out to the horizon.
class Dunes {
public:
    /// {"area", "cell", "height", "wavelength", "level"?: [areas]}
    Dunes(const Recipe& recipe, const Shape& paving);

    float HeightAt(Vec2 point) const;
    float Clearance(Vec2 point) const { return footprint.Clearance(point); }
    /// Leaves out what the paving hides.
    Shape Surface() const;

private:
    float DuneHeight(Vec2 point) const;
    float CornerHeight(size_t column, size_t row) const { return heights[row * xs.size() + column]; }
    Vertex Corner(size_t column, size_t row) const;

    Area area;
    float cellSize;
    float height;
    float wavelength;
    Footprint footprint;
    std::vector<float> xs;
    std::vector<float> zs;
    std::vector<float> heights;
};

}  // namespace Ovyn::Bake
