/*
 * Builds meshes in two ways: by placing a flat grid of cells in space, and by cutting an outline
 * into triangles. Grid lays out the vertices and quads for the first way; Lathe, Sheet and Loft
 * give it a placing function and then smooth the result, and the round solids only supply a
 * profile or rings to these. Polygon does the second, and Prism joins two of its faces with a
 * lofted wall. Winding carries through it all: rows must climb and columns run to the right as
 * seen from outside, or the faces turn inward.
 */
#include "bake/kit/Solids.h"

#include <algorithm>
#include <numeric>

namespace Ovyn::Bake {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Stores the vertices row by row, columns + 1 to a row, and RoundedBox relies on this to find them
// again. With 2 columns, the vertex above number 1 is number 1 + 2 + 1 = 4. Normals keep their
// default, so the caller has to set or smooth them.
Shape Grid(int columns, int rows, const std::function<Vec3(int column, int row)>& place) {
    Shape shape;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            shape.AddVertex({.position = place(column, row), .uv = {Fraction(column, columns), Fraction(row, rows)}});
        }
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int below = row * (columns + 1) + column;
            const int above = below + columns + 1;
            shape.AddQuad(below, above, above + 1, below + 1);
        }
    }
    return shape;
}

/// Whether the corner at `at` of a counter-clockwise loop is convex and holds no other corner.
bool IsEar(const Outline& outline, const std::vector<unsigned>& loop, size_t at) {
    const Vec2& a = outline[loop[(at + loop.size() - 1) % loop.size()]];
    const Vec2& b = outline[loop[at]];
    const Vec2& c = outline[loop[(at + 1) % loop.size()]];
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(loop, [&](unsigned index) {
               const Vec2& p = outline[index];
               // Corners are compared by place and not by index, so a second corner on the same
               // spot does not block the ear.
               if (p == a || p == b || p == c) return false;
               return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
           });
}

}  // namespace

Shape Box(Vec3 size) {
    constexpr Vec3 kSides[] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}};
    const Shape front = Grid(1, 1, [](int column, int row) { return Vec3(column, row, 0) - 0.5f; }).Edit([](Vertex& v) {
        v.normal = -kForward;
    });
    Shape box;
    for (const Vec3& side : kSides) box.Add(Shape(front).Turn(side));
    // Only the positions are stretched. The sides lie square to the axes, so their normals hold
    // for every size.
    return box.Edit([size](Vertex& vertex) { vertex.position *= size; });
}

Shape RoundedBox(Vec3 size, float radius, int steps) {
    // A sphere cut into eighths, which are drawn apart to the corners.
    const Vec3 core = glm::max(size / 2.0f - radius, 0.0f);
    // Neighbouring eighths each have their own points where they meet. With 1 step, columns 1 and
    // 2 both look along a yaw of 90 degrees but belong to different corners, so the cells between
    // them form a flat side.
    const int points = steps + 1;
    const auto normalAt = [&](int column, int row) {
        const int around = column / points;  // whole quarter turns
        const int up = row / points - 1;
        const float yaw = (static_cast<float>(around) + Fraction(column % points, steps)) * kPi / 2;
        const float pitch = (static_cast<float>(up) + Fraction(row % points, steps)) * kPi / 2;
        return Vec3(std::cos(yaw) * std::cos(pitch), std::sin(pitch), std::sin(yaw) * std::cos(pitch));
    };
    const auto placeAt = [&](int column, int row) {
        const int quarter = column / points % 4;
        const Vec3 corner(quarter == 0 || quarter == 3 ? 1 : -1, row < points ? -1 : 1, quarter < 2 ? 1 : -1);
        return core * corner + normalAt(column, row) * radius;
    };
    const int columns = 4 * points;
    const int rows = 2 * points - 1;
    Shape box = Grid(columns, rows, placeAt);
    for (int i = 0; i < std::ssize(box.vertices); ++i) {
        box.vertices[i].normal = normalAt(i % (columns + 1), i / (columns + 1));
        // Grid gave each vertex a different uv; with the same one everywhere, Weld can merge those
        // that agree in the rest.
        box.vertices[i].uv = Vec2(0);
    }
    const int top = rows * (columns + 1);
    // Takes the first vertex of each quarter in the bottom row, then in the top row in reverse
    // order, so that both lids face outward.
    box.AddQuad(0, points, 2 * points, 3 * points);
    box.AddQuad(top + 3 * points, top + 2 * points, top + points, top);
    return box.Weld();
}

Shape Ellipsoid(Vec3 radii, int segments) {
    const int rows = std::max(2, segments / 2);
    Outline profile;
    for (int row = 0; row <= rows; ++row) {
        const float angle = kPi * Fraction(row, rows);
        // The sine of a rounded pi is not quite 0, so the last point is put on the axis by hand to
        // close the pole.
        profile.emplace_back(row == rows ? 0 : std::sin(angle), -std::cos(angle));
    }
    return Lathe(profile, segments, 180).Scale(radii);
}

Shape Cylinder(float radius, float height, int segments) {
    // The rims bend by 90 degrees and stay sharp at 75, while the 12 default sides, 30 degrees
    // apart, blend into a round wall.
    return Lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, segments, 75);
}

Shape Torus(float radius, float thickness, int segments, int sides) {
    Outline profile;
    for (int side = 0; side <= sides; ++side) {
        // The remainder makes the last point repeat the first exactly, where the cosine and sine
        // of a full turn could differ by rounding.
        const float angle = kTurn * Fraction(side % sides, sides);
        profile.emplace_back(radius + std::cos(angle) * thickness / 2, std::sin(angle) * thickness / 2);
    }
    return Lathe(profile, segments, 180);
}

Shape Lathe(const Outline& profile, int segments, float creaseDegrees) {
    const auto place = [&](int column, int row) {
        const float angle = kTurn * Fraction(column % segments, segments);
        return Vec3(profile[row].x * std::cos(angle), profile[row].y, profile[row].x * std::sin(angle));
    };
    return Grid(segments, static_cast<int>(profile.size()) - 1, place).Smooth(creaseDegrees);
}

Shape Sheet(int columns, int rows, const std::function<Vec3(Vec2)>& place, float creaseDegrees) {
    const auto placeCell = [&](int column, int row) { return place({Fraction(column, columns), Fraction(row, rows)}); };
    return Grid(columns, rows, placeCell).Smooth(creaseDegrees);
}

Shape Loft(const std::vector<Path>& sections, const LoftOptions& options) {
    const int points = static_cast<int>(sections.front().size());
    Shape shape = Grid(options.closed ? points : points - 1, static_cast<int>(sections.size()) - 1,
                       [&](int column, int row) { return sections[row][column % points]; });
    if (options.capped) {
        shape.AddFace(sections.front());
        // The last section is seen from the opposite side to the first, so its corners go in
        // reverse.
        shape.AddFace({sections.back().rbegin(), sections.back().rend()});
    }
    return shape.Smooth(options.creaseDegrees);
}

Shape Tube(const Path& path, float firstRadius, float lastRadius, int sides) {
    const int last = static_cast<int>(path.size()) - 1;
    // The start direction must not run along the path, or nothing is left of it once it is made
    // square to the path. Up takes over within about 26 degrees of the x axis. The path needs at
    // least two points.
    Vec3 across = std::abs(Unit(path[1] - path[0]).x) < 0.9f ? kRight : kUp;
    std::vector<Path> rings;
    for (int i = 0; i <= last; ++i) {
        const Vec3 before = Unit(path[i] - path[std::max(i - 1, 0)], Vec3(0));
        const Vec3 along = Unit(before + Unit(path[std::min(i + 1, last)] - path[i], Vec3(0)));
        // Each ring starts from the direction of the ring before, only made square to the path
        // here, which keeps the rings from twisting against each other.
        across = Unit(across - along * glm::dot(across, along));
        const float radius = glm::mix(firstRadius, lastRadius, Fraction(i, last));
        Path& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float angle = kTurn * Fraction(side, sides);
            ring.push_back(path[i] + (across * std::cos(angle) + glm::cross(across, along) * std::sin(angle)) * radius);
        }
    }
    return Loft(rings, {.capped = true, .creaseDegrees = 75});
}

Shape Polygon(const Outline& outline) {
    Shape shape;
    for (const Vec2& point : outline) shape.AddVertex({.position = {point, 0}, .normal = -kForward, .uv = point});

    std::vector<unsigned> loop(outline.size());
    std::iota(loop.begin(), loop.end(), 0);
    if (SignedArea(outline) < 0) std::ranges::reverse(loop);
    while (loop.size() >= 3) {
        // If no corner qualifies, the search stops at the last one, which is then cut off
        // regardless. Each round thus removes one corner, the loop ends, and n points give n - 2
        // triangles.
        size_t ear = 0;
        while (ear + 1 < loop.size() && !IsEar(outline, loop, ear)) ++ear;
        shape.triangles.emplace_back(loop[(ear + 1) % loop.size()], loop[ear],
                                     loop[(ear + loop.size() - 1) % loop.size()]);
        loop.erase(loop.begin() + static_cast<long>(ear));
    }
    return shape;
}

Shape Prism(Outline outline, float depth, float creaseDegrees) {
    if (SignedArea(outline) > 0) std::ranges::reverse(outline);
    std::vector<Path> ends(2);
    for (const Vec2& point : outline) {
        ends[0].emplace_back(point, -depth / 2);
        ends[1].emplace_back(point, depth / 2);
    }
    Shape face = Polygon(outline).Move({0, 0, -depth / 2});
    Shape prism = Loft(ends, {.creaseDegrees = creaseDegrees}).Add(face);
    // Scale changes the face itself, so the front copy has to be added before. The faces join
    // after the wall is smoothed, and keep their flat normals.
    return prism.Add(face.Scale({1, 1, -1}));
}

float SignedArea(const Outline& outline) {
    float area = 0;
    // The remainder joins the last point to the first. The unit square from (0, 0) by way of (1,
    // 0) adds 0 + 1 + 1 + 0 = 2.
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area;
}

}  // namespace Ovyn::Bake
