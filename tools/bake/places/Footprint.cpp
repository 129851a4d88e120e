/*
 * Rasterises the paving into a grid of square cells and works out roughly how far each cell is
 * from paved or level ground. The constructor does all the work in a fixed order: it marks the
 * cells under the triangles, zeroes the clearance of the level areas, then spreads distances in
 * two opposite passes. After that the grid does not change, and the queries are plain lookups.
 */
#include "bake/places/Footprint.h"

#include "bake/places/Route.h"

namespace Ovyn::Bake {
namespace {

constexpr float kCellSize = 2;  // m
// Must exceed any real distance, so that the first spread value replaces it. It stays where
// nothing is paved or level.
constexpr float kFarAway = 1e5f;

bool IsRightOf(Vec2 from, Vec2 to, Vec2 point) {
    // The expression is the distance from the edge times the edge's length, so along a 10 m edge
    // this allows 1 mm.
    constexpr float kTolerance = 0.01f;  // a point on a shared edge belongs to both triangles
    return (to.y - from.y) * (point.x - from.x) - (to.x - from.x) * (point.y - from.y) >= -kTolerance;
}

}  // namespace

// The numbers [10, 20, 30, 40] become the corners (10, 20) and (40, 60).
Area Area::Read(const Recipe& recipe) {
    const std::vector<float> numbers = recipe.Numbers(4, 4);
    if (numbers[2] <= 0 || numbers[3] <= 0) recipe.Fail("the area is empty");
    return {{numbers[0], numbers[1]}, {numbers[0] + numbers[2], numbers[1] + numbers[3]}};
}

// Visits a block of cells, both end cells included. CellAt clamps, so a part that lies beyond the
// area still reaches cells at the border.
template <class Visit>
void Footprint::ForCellsIn(const Area& part, Visit visit) const {
    const glm::ivec2 first = CellAt(part.low);
    const glm::ivec2 last = CellAt(part.high);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) visit(glm::ivec2(x, z));
    }
}

Footprint::Footprint(const Area& area, const Shape& paving, const std::vector<Area>& levelAreas)
    : area(area), size(glm::ceil((area.high - area.low) / kCellSize)), cells(size.x * size.y, {false, kFarAway}) {
    for (const Triangle& triangle : paving.triangles) {
        const auto corner = [&](int i) { return PlanOf(paving.vertices[triangle[i]].position); };
        Pave(corner(0), corner(1), corner(2));
    }
    for (const Area& level : levelAreas) {
        // The paved flag stays as it is: level ground has no clearance, yet IsPavedOver does not
        // count it as covered.
        ForCellsIn(level, [this](glm::ivec2 cell) { cells[IndexOf(cell)].clearance = 0; });
    }
    SpreadClearance(1);
    SpreadClearance(-1);
}

float Footprint::Clearance(Vec2 point) const {
    const glm::ivec2 cell = CellAt(point);
    // Outside the area, the way back to its edge is added: 30 m out from a border cell with a
    // clearance of 10 gives 40.
    return cells[IndexOf(cell)].clearance + glm::distance(point, glm::clamp(point, area.low, area.high));
}

bool Footprint::IsPavedOver(const Area& part) const {
    const Area wider{part.low - kCellSize, part.high + kCellSize};
    // Cells past the edge would be clamped to the border and could pass for paved, so the extent
    // is tested separately.
    bool paved = glm::all(glm::greaterThan(wider.low, area.low)) && glm::all(glm::lessThan(wider.high, area.high));
    ForCellsIn(wider, [&](glm::ivec2 cell) { paved = paved && cells[IndexOf(cell)].paved; });
    return paved;
}

void Footprint::Pave(Vec2 a, Vec2 b, Vec2 c) {
    ForCellsIn({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}, [&](glm::ivec2 cell) {
        const Vec2 centre = CentreOf(cell);
        if (IsRightOf(a, b, centre) && IsRightOf(b, c, centre) && IsRightOf(c, a, centre)) {
            cells[IndexOf(cell)] = {true, 0};
        }
    });
}

/// One pass of a chamfer distance transform: each cell learns from the neighbours that the pass has been to.
void Footprint::SpreadClearance(int direction) {
    // In row order these have been visited before the current cell. Multiplied by -1 they are the
    // ones visited before it on the way back.
    constexpr glm::ivec2 kBehind[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    const int count = size.x * size.y;
    for (int step = 0; step < count; ++step) {
        const int index = direction > 0 ? step : count - 1 - step;
        for (const glm::ivec2& offset : kBehind) {
            const glm::ivec2 other = glm::ivec2(index % size.x, index / size.x) + offset * direction;
            if (other.x < 0 || other.y < 0 || other.x >= size.x || other.y >= size.y) continue;
            // A straight step costs 2 m and a diagonal one about 2.83 m.
            const float throughOther = cells[IndexOf(other)].clearance + glm::length(Vec2(offset)) * kCellSize;
            cells[index].clearance = std::min(cells[index].clearance, throughOther);
        }
    }
}

glm::ivec2 Footprint::CellAt(Vec2 point) const {
    return glm::clamp(glm::ivec2((point - area.low) / kCellSize), glm::ivec2(0), size - 1);
}

Vec2 Footprint::CentreOf(glm::ivec2 cell) const {
    return area.low + (Vec2(cell) + 0.5f) * kCellSize;
}

}  // namespace Ovyn::Bake
