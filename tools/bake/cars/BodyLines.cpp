/*
 * Reads a body's measurements from its recipe into numbers and curves, and tells how far a point
 * lies from the wheel arches. The stance is read before the rest, because the arch radius is the
 * wheel's radius plus a gap. Lengths end up in metres, whatever unit the recipe gives them in.
 */
#include "bake/cars/BodyLines.h"

namespace Ovyn::Bake {
namespace {

constexpr float kMetresPerInch = 0.0254f;

std::vector<WallRow> ReadWall(const Recipe& recipe) {
    std::vector<WallRow> rows;
    for (const Recipe& item : recipe.Items(4)) {
        const std::vector<float> numbers = item.Numbers(4, 4);
        // The first row must be exactly 1, as it stands for the deck's edge, and each later one
        // must be lower, as in 1, 0.6, 0.2, 0. Equal heights fail too.
        if (rows.empty() ? numbers[0] != 1 : numbers[0] >= rows.back().height) item.Fail("heights must fall from 1");
        rows.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
    }
    return rows;
}

EndRounding ReadRounding(const Recipe& recipe) {
    return {recipe["length"].Positive(), recipe["squareness"].Positive()};
}

GlassSpan ReadSpan(const Recipe& recipe) {
    return {recipe["foot"].Number(), recipe["head"].Number(), recipe["bow"].Number()};
}

}  // namespace

WheelSize WheelSize::Read(const Recipe& recipe) {
    const float rimDiameter = recipe["rimInches"].Positive() * kMetresPerInch;
    // With rimInches 16 and profile 35, the rim is 0.406 m across and the tyre adds 105 * 105 /
    // 1e5 = 0.110 m, so the radius is 0.313 m.
    const float profile = 3 * recipe["profile"].Positive();
    return {rimDiameter, rimDiameter / 2 + profile * profile / 1e5f, recipe["widthMillimetres"].Positive() / 1000};
}

Stance Stance::Read(const Recipe& recipe) {
    return {WheelSize::Read(recipe), recipe["axles"].Numbers(2, 3), recipe["track"].Positive() / 2,
            recipe["travel"].Positive()};
}

BodyLines BodyLines::Read(const Recipe& recipe) {
    const Recipe lines = recipe["lines"];
    const Recipe arches = recipe["arches"];
    const Stance stance = Stance::Read(recipe["wheels"]);
    return {.halfWidth = Curve::Read(lines["halfWidth"]),
            .sill = Curve::Read(lines["sill"]),
            .belt = Curve::Read(lines["belt"]),
            .top = Curve::Read(lines["top"]),
            .wall = ReadWall(lines["wall"]),
            .nose = ReadRounding(lines["nose"]),
            .tail = ReadRounding(lines["tail"]),
            .windscreen = ReadSpan(recipe["glass"]["windscreen"]),
            .rearWindow = ReadSpan(recipe["glass"]["rear"]),
            .tumblehome = lines["tumblehome"].Number(),
            .roofCrown = lines["roofCrown"].Positive(),
            .hoodRidge = lines["hoodRidge"].Number(),
            .archRadius = stance.wheel.radius + arches["gap"].Positive(),
            .archSquareness = arches["squareness"].Positive(),
            .archFlare = arches["flare"].Number(),
            .stance = stance};
}

float BodyLines::OutsideArches(float z, float y) const {
    // Heights count from the wheel's centre, one radius above the ground. Below it only the
    // distance along z matters, so the arch's sides drop straight down.
    const float above = std::max(0.0f, y - stance.wheel.radius);
    float nearest = std::numeric_limits<float>::max();
    for (const float axle : stance.axles) nearest = std::min(nearest, std::abs(z - axle));
    // With a squareness of 2, a point 0.3 m along and 0.4 m above the centre is 0.5 m away; an
    // arch radius of 0.36 then gives 0.14. Inside an arch the result is negative.
    const float distance =
        std::pow(std::pow(nearest, archSquareness) + std::pow(above, archSquareness), 1 / archSquareness);
    return distance - archRadius;
}

}  // namespace Ovyn::Bake
