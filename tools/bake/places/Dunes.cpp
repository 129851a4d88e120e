/*
 * Makes a height field of dunes that flattens out near the paving, and turns it into a mesh. The
 * constructor fixes the grid lines and stores a height for each crossing; HeightAt and Surface
 * work from these stored heights, not from the noise. Cells are even within the area and grow
 * quickly beyond it, which carries the ground to the horizon with few triangles.
 */
#include "bake/places/Dunes.h"

#include <glm/gtc/noise.hpp>

#include "bake/places/Route.h"

namespace Ovyn::Bake {
namespace {

constexpr float kBelowPaving = 0.05f;  // m
constexpr float kRiseDistance = 70;    // m over which dunes reach their height
constexpr float kReach = 2500;         // m beyond the area
constexpr float kGrowth = 1.7f;        // of the cells out there, from one to the next
constexpr Vec4 kGravelTint{0.8f, 0.82f, 0.86f, 1};
constexpr Vec4 kCrestTint{1, 0.88f, 0.72f, 1};

std::vector<Area> ReadAreas(const Recipe& list) {
    std::vector<Area> areas;
    for (const Recipe& area : list.Items()) areas.push_back(Area::Read(area));
    return areas;
}

std::vector<float> GridLines(float low, float high, float cellSize) {
    std::vector<float> lines{low};
    while (lines.back() < high) lines.push_back(lines.back() + cellSize);
    // Adds one line at each end per round, so the list stays sorted. From 0 to 10 with cells of 4,
    // the even lines are 0, 4, 8, 12, and the first round adds 18.8 and -6.8.
    for (float step = cellSize * kGrowth; lines.back() < high + kReach; step *= kGrowth) {
        lines.push_back(lines.back() + step);
        lines.insert(lines.begin(), lines.front() - step);
    }
    return lines;
}

/// The cell that holds `value`, and how far into it that is.
std::pair<size_t, float> Locate(const std::vector<float>& lines, float value) {
    const size_t cell = std::upper_bound(lines.begin() + 1, lines.end() - 1, value) - lines.begin() - 1;
    return {cell, (value - lines[cell]) / (lines[cell + 1] - lines[cell])};
}

}  // namespace

Dunes::Dunes(const Recipe& recipe, const Shape& paving)
    : area(Area::Read(recipe["area"])),
      cellSize(recipe["cell"].Positive()),
      height(recipe["height"].Positive()),
      wavelength(recipe["wavelength"].Positive()),
      footprint(area, paving, ReadAreas(recipe["level"])),
      xs(GridLines(area.low.x, area.high.x, cellSize)),
      zs(GridLines(area.low.y, area.high.y, cellSize)) {
    for (const float z : zs) {
        for (const float x : xs) heights.push_back(DuneHeight({x, z}) - kBelowPaving);
    }
}

float Dunes::DuneHeight(Vec2 point) const {
    // The crests follow the zero line of a warped noise, and are rounded enough to drive over.
    const Vec2 plan = point / wavelength;
    const float across = glm::perlin(plan + 0.4f * glm::perlin(plan * 0.7f + 9.3f));
    // The crest peaks at about 0.97 where the noise is 0 and ends where it passes about 0.64. The
    // small term under the root rounds off what would be a sharp ridge.
    const float crest = std::max(0.0f, 1.1f - 1.7f * std::sqrt(across * across + 0.006f));
    const float field = 0.75f + 0.6f * glm::perlin(plan * 0.31f + 4.7f);

    // Every corner of a cell that touches the paving must be level.
    const float margin = 1.5f * cellSize;
    // A cell's diagonal is 1.41 cells, just under the margin. With cells of 2 m, the ground is
    // level up to a clearance of 3 m and has its full height from 73 m.
    return height * crest * crest * field * glm::smoothstep(margin, margin + kRiseDistance, Clearance(point));
}

float Dunes::HeightAt(Vec2 point) const {
    const auto [column, u] = Locate(xs, point.x);
    const auto [row, v] = Locate(zs, point.y);
    const float first = CornerHeight(column, row);
    // The diagonal from the first corner splits the cell into two flat triangles, and the larger
    // share tells which one holds the point. With corners 0, 1 and 3 on the way, u = 0.75 and v =
    // 0.25 give 0.75 + 2 * 0.25 = 1.25.
    const float middle = u > v ? CornerHeight(column + 1, row) : CornerHeight(column, row + 1);
    return first + (middle - first) * std::max(u, v) + (CornerHeight(column + 1, row + 1) - middle) * std::min(u, v);
}

Vertex Dunes::Corner(size_t column, size_t row) const {
    const Vec2 plan{xs[column], zs[row]};
    // Compares the heights 1 m to either side, hence the 2 in the normal: a rise of 0.5 per metre
    // along x gives (-1, 2, 0) before scaling.
    const auto fall = [&](Vec2 step) { return HeightAt(plan - step) - HeightAt(plan + step); };
    const float drift = CornerHeight(column, row) / height * 2 + 0.35f + 0.7f * glm::perlin(plan / 37.0f);
    return {AtHeight(plan, CornerHeight(column, row)), Unit({fall({1, 0}), 2, fall({0, 1})}), plan,
            glm::mix(kGravelTint, kCrestTint, glm::clamp(drift, 0.0f, 1.0f))};
}

Shape Dunes::Surface() const {
    Shape surface;
    const auto stride = static_cast<unsigned>(xs.size());
    for (size_t row = 0; row < zs.size(); ++row) {
        for (size_t column = 0; column < xs.size(); ++column) {
            // Corners under the paving are added as well, because the quads find their neighbours
            // by counting back one stride.
            const unsigned corner = surface.AddVertex(Corner(column, row));
            if (row == 0 || column == 0) continue;
            if (footprint.IsPavedOver({{xs[column - 1], zs[row - 1]}, {xs[column], zs[row]}})) continue;
            surface.AddQuad(corner - stride - 1, corner - 1, corner, corner - stride);
        }
    }
    return surface;
}

}  // namespace Ovyn::Bake
