#pragma once

#include <vector>

#include "bake/frame/Recipe.h"
#include "bake/kit/Shape.h"

namespace Ovyn::Bake {

/// A rectangle of the ground plan. In recipes: [x, z, width, depth].
struct Area {
    Vec2 low{0};
    Vec2 high{0};

    static Area Read(const Recipe& recipe);
};

/// Where an area is paved or kept level, and how far any point is from that.
class Footprint {
public:
    Footprint(const Area& area, const Shape& paving, const std::vector<Area>& levelAreas);

    /// Metres to the nearest paved or level ground.
    float Clearance(Vec2 point) const;
    bool IsPavedOver(const Area& part) const;

private:
    struct Cell {
        bool paved;
        float clearance;
    };

    void Pave(Vec2 a, Vec2 b, Vec2 c);
    void SpreadClearance(int direction);
    template <class Visit>
    void ForCellsIn(const Area& part, Visit visit) const;
    glm::ivec2 CellAt(Vec2 point) const;
    Vec2 CentreOf(glm::ivec2 cell) const;
    size_t IndexOf(glm::ivec2 cell) const { return cell.y * size.x + cell.x; }

    Area area;
    glm::ivec2 size;
    std::vector<Cell> cells;
};

}  // namespace Ovyn::Bake
