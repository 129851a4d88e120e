/*
 * Builds meshes from a route in three ways: a profile swept along it, its inside filled with
 * tiles, or a mountain ridge over it. ReadRouteFigure picks the kind and reads the recipe's values
 * at once, then returns a function that holds them and can be applied to any route later. Sweeps
 * take their stations from Route::Stretch, fills clip Route::Outline into a grid, and ridges
 * sample Route::At. Distances and texture coordinates are in metres throughout, except the shares
 * that Ridge works with.
 */
#include "bake/places/RouteFigures.h"

#include <glm/gtc/noise.hpp>

#include "bake/kit/Solids.h"

namespace Ovyn::Bake {
namespace {

// Sweep cuts this down to the route's length; as a dash it gives one unbroken piece.
constexpr float kWholeRoute = 1e6f;

struct ProfilePoint {
    Vec2 offset;
    float brightness;
};

using Profile = std::vector<ProfilePoint>;

struct Sweep {
    std::vector<Profile> profiles;
    float from;
    float to;
    float step;
    Vec2 dash;  ///< length and gap
    bool onlyBends;

    Shape operator()(const Route& route) const;
    void AddBand(Shape& shape, const std::vector<Station>& stations, ProfilePoint a, ProfilePoint b) const;
};

// Draws the strip between two neighbouring profile points, with its own pair of vertices at each
// station. Strips share no vertices, so each keeps its own normal and the fold between them stays
// sharp.
void Sweep::AddBand(Shape& shape, const std::vector<Station>& stations, ProfilePoint a, ProfilePoint b) const {
    const Vec2 slope = glm::normalize(b.offset - a.offset);
    // Steeper than 45 degrees counts as a wall, whose texture runs along the route and up instead
    // of across and along.
    const bool isWall = std::abs(slope.y) > std::abs(slope.x);
    for (size_t i = 0; i < stations.size(); ++i) {
        const Station& station = stations[i];
        const auto first = static_cast<unsigned>(shape.vertices.size());
        for (const auto& [offset, brightness] : {a, b}) {
            // Writing on a wall reads from the left on either side of the route.
            const Vec2 uv =
                isWall ? Vec2(station.distance * -glm::sign(slope.y), offset.y) : Vec2(offset.x, station.distance);
            shape.AddVertex({AtHeight(station.position, offset.y) + station.Right() * offset.x,
                             kUp * slope.x - station.Right() * slope.y, uv, Vec4(Vec3(brightness), 1)});
        }
        // The pair before this one starts at first - 2, which holds because vertices are added
        // even where the quad is left out. A flat strip's corners run clockwise seen from above.
        if (i > 0 && (!onlyBends || stations[i - 1].bendsAhead)) shape.AddQuad(first - 2, first, first + 1, first - 1);
    }
}

Shape Sweep::operator()(const Route& route) const {
    const float end = std::min(to, route.Length());
    Shape shape;
    // A dash of 3 with a gap of 6 on a route of 20 covers 0 to 3, 9 to 12 and 18 to 20. The loop
    // ends because ReadSweep insists on a positive length and no negative gap.
    for (float start = from; start < end; start += dash.x + dash.y) {
        const std::vector<Station> stations = route.Stretch(start, std::min(start + dash.x, end), step);
        for (const Profile& profile : profiles) {
            for (size_t i = 1; i < profile.size(); ++i) AddBand(shape, stations, profile[i - 1], profile[i]);
        }
    }
    return shape;
}

RouteFigure ReadSweep(const Recipe& part) {
    Profile profile;
    Profile mirrored;
    for (const Recipe& point : part["sweep"].Items(2)) {
        const std::vector<float> numbers = point.Numbers(2, 3);
        const float brightness = numbers.size() == 3 ? numbers[2] : 1;
        profile.push_back({{numbers[0], numbers[1]}, brightness});
        // Negating x alone would turn the faces over, so the order is reversed as well: x from 3
        // to 4 becomes -4 to -3, still left to right.
        mirrored.insert(mirrored.begin(), {{-numbers[0], numbers[1]}, brightness});
    }
    const Vec2 dash = part["dash"].Or({kWholeRoute, 0}).Vector2();
    if (dash.x <= 0 || dash.y < 0) part["dash"].Fail("needs a length and a gap");
    return Sweep{
        .profiles = part["bothSides"].Or(false).Flag() ? std::vector{profile, mirrored} : std::vector(1, profile),
        .from = part["from"].Or(0).Number(),
        .to = part["to"].Or(kWholeRoute).Number(),
        .step = part["step"].Or(40).Positive(),
        .dash = dash,
        .onlyBends = part["onlyBends"].Or(false).Flag(),
    };
}

/// What is left of a convex outline where `side` × (its coordinate on `axis` - `limit`) is positive.
Outline Clipped(const Outline& outline, int axis, float limit, float side) {
    Outline kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % outline.size()];
        const float depthA = (a[axis] - limit) * side;
        const float depthB = (b[axis] - limit) * side;
        if (depthA >= 0) kept.push_back(a);
        // A point exactly on the limit has depth 0 and is kept above, so the strict test adds no
        // second copy. With depths 6 and -4 the cut lies at 0.6 of the edge.
        if (depthA * depthB < 0) kept.push_back(glm::mix(a, b, depthA / (depthA - depthB)));
    }
    return kept;
}

/// Cuts a convex outline at every multiple of `width` on `axis`.
std::vector<Outline> Slices(const Outline& outline, int axis, float width) {
    const auto [low, high] = std::ranges::minmax(outline, {}, [axis](Vec2 point) { return point[axis]; });
    std::vector<Outline> slices;
    // Edges are multiples of width from the origin, not from the outline. An outline from -50 to
    // 50 with width 30 is cut from -60 in four slices.
    for (float edge = std::floor(low[axis] / width) * width; edge < high[axis]; edge += width) {
        Outline slice = Clipped(Clipped(outline, axis, edge, 1), axis, edge + width, -1);
        // Fewer than three points enclose no area, as where the outline merely touches an edge.
        if (slice.size() >= 3) slices.push_back(std::move(slice));
    }
    return slices;
}

/// In tiles, which can be culled, and mottled so that the picture's repeat does not show.
Shape Fill(const Route& route, float height, float tileSize) {
    constexpr float kMottling = 0.12f;
    constexpr float kMottleSize = 47;
    Shape shape;
    for (const Outline& column : Slices(route.Outline(), 0, tileSize)) {
        for (const Outline& tile : Slices(column, 1, tileSize)) {
            Path corners;
            for (const Vec2& corner : tile) corners.push_back(AtHeight(corner, height));
            shape.AddFace(corners);
        }
    }
    // Texture and shade follow from position alone, so tiles that meet agree along their common
    // edge. Brightness stays near 0.76 to 1, since the noise runs from about -1 to 1.
    shape.Edit([](Vertex& vertex) {
        vertex.uv = PlanOf(vertex.position);
        vertex.colour = Vec4(Vec3(1 - kMottling * (1 + glm::perlin(vertex.uv / kMottleSize))), 1);
    });
    return shape.Weld();
}

Shape Ridge(const Route& route, float height, float width) {
    constexpr int kRows = 10;
    // Columns are half as long as rows are wide: a length of 1000 and a width of 200 give 100
    // columns of 10 m against rows of 20 m.
    const int columns = static_cast<int>(std::ceil(route.Length() / width * 2 * kRows));
    const auto place = [&](Vec2 share) {
        const Station station = route.At(share.x * route.Length());
        const Vec3 point = AtHeight(station.position, 0) + station.Right() * width * (0.5f - share.y);
        const Vec2 plan = PlanOf(point) / width;
        // Folding the noise with abs makes sharp crests where it crosses zero. It is sampled by
        // place, not by distance, so a closed ridge meets itself without a step.
        const float crags = 1 - std::abs(glm::perlin(plan * 2.7f)) - 0.5f * std::abs(glm::perlin(plan * 6.1f));
        const float massif = 0.7f + 0.6f * glm::perlin(plan * 0.6f);
        // An open ridge rises from nothing over the first twelfth of its length and sinks again
        // over the last.
        const float ends = route.IsClosed() ? 1 : std::min(1.0f, 12 * std::min(share.x, 1 - share.x));
        // The height peaks midway across and falls to zero at both edges, where the final term
        // sinks the mesh by a twentieth of the height.
        return point + kUp * height * (crags * massif * ends * (1 - std::abs(2 * share.y - 1)) - 0.05f);
    };
    return Sheet(columns, kRows, place, 40);
}

}  // namespace

RouteFigure ReadRouteFigure(const Recipe& part) {
    if (part["sweep"]) return ReadSweep(part);
    if (part["fill"]) {
        return [height = part["fill"].Number(), tileSize = part["tile"].Or(30).Positive()](const Route& route) {
            return Fill(route, height, tileSize);
        };
    }
    if (const Recipe ridge = part["ridge"]) {
        return [height = ridge["height"].Positive(), width = ridge["width"].Positive()](const Route& route) {
            return Ridge(route, height, width);
        };
    }
    // An empty function; test it before calling, as a call would throw std::bad_function_call.
    return {};
}

}  // namespace Ovyn::Bake
