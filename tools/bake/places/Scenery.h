#pragma once

#include <array>
#include <map>
#include <string_view>

#include "bake/kit/Model.h"

namespace Ovyn::Bake {

/// How far away something is still drawn.
struct Range {
    std::string_view name;
    float drawDistance;  ///< m; 0 is without limit
    float cellSize;      ///< m
};

inline constexpr std::array<Range, 4> kRanges{{
    {"Near", 120, 90},
    {"Middle", 300, 120},
    {"Far", 650, 200},
    {"Horizon", 0, 400},
}};

/// What a collider is to a car: the name of a physics material.
struct Solid {
    std::string_view name;
};

inline constexpr std::array<Solid, 4> kSolids{{{"Asphalt"}, {"Sand"}, {"Grass"}, {"Wall"}}};
inline constexpr const Solid& kAsphalt = kSolids[0];
inline constexpr const Solid& kSand = kSolids[1];

/// The fixed geometry of a place, merged by range, cell and material so that the renderer has few things to cull and
/// draw.
class Scenery {
public:
    void Draw(const Shape& shape, const std::string& material, const Range& range);
    void Collide(const Shape& shape, const Solid& solid);

    Shape Collider(const Solid& solid) const;
    /// A node for each cell, and one for each collider.
    Model ToModel() const;
    /// What is drawn, as a single mesh.
    Surfaces AsOneMesh() const;

private:
    struct Cell {
        const Range* range;
        int column;
        int row;

        auto operator<=>(const Cell&) const = default;
    };

    static Cell CellAt(Vec3 point, const Range& range);

    std::map<Cell, Surfaces> cells;
    std::map<const Solid*, Shape> colliders;
};

}  // namespace Ovyn::Bake
