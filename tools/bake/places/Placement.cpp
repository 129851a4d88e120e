/*
 * Works out the matrices at which parts and markers are placed. Reading a recipe yields a pattern
 * of frames and a list of sides, and Copies multiplies the parent with every pair of the two. Most
 * patterns are fixed on reading, but a scatter waits for the Site, since it needs the dunes and
 * the dice. Height on the sand and random variation are applied last, copy by copy.
 */
#include "bake/places/Placement.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Ovyn::Bake {
namespace {

Mat4 Pose(Vec3 position, Vec3 eulerDegrees = Vec3(0), Vec3 scale = Vec3(1)) {
    // Applied to a point from right to left: scaled, then turned, then moved.
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(Euler(eulerDegrees)), scale);
}

std::vector<Mat4> Row(const Recipe& row) {
    const Vec3 step = row["step"].Or({0, 0, 0}).Vector3();
    const float turn = row["turn"].Or(0).Number();
    std::vector<Mat4> frames(row["count"].Whole(1, 1000));
    for (size_t i = 0; i < frames.size(); ++i) {
        // The turn does not bend the row: with a step of 2 along x and a turn of 10, the third
        // copy stands at x = 4, turned by 20 degrees.
        frames[i] = Pose(step * static_cast<float>(i), kUp * turn * static_cast<float>(i));
    }
    return frames;
}

std::vector<Mat4> Spots(const Recipe& spots) {
    std::vector<Mat4> frames;
    for (const Recipe& spot : spots.Items(1)) {
        const std::vector<float> numbers = spot.Numbers(2, 3);
        frames.push_back(Pose({numbers[0], 0, numbers[1]}, kUp * (numbers.size() == 3 ? numbers[2] : 0)));
    }
    return frames;
}

/// The spacing is stretched a little, to come out even.
std::vector<Mat4> Along(const Recipe& along, const Routes& routes) {
    const std::shared_ptr<const Route> route = routes.Read(along["route"]);
    const float from = along["from"].Or(0).Number();
    const float to = along["to"].Or(from + route->Length()).Number();
    // On a full lap the last frame would fall on the first, so it is left out.
    const bool isLap = route->IsClosed() && !along["to"];
    const bool onlyBends = along["onlyBends"].Or(false).Flag();
    // Over 100 m, an "every" of 30 gives round(3.33) = 3 gaps of 33.3 m. The absolute value allows
    // "to" to lie before "from", and the minimum of 1 keeps the fraction from dividing by zero.
    const int gaps = std::max(1, static_cast<int>(std::round(std::abs(to - from) / along["every"].Positive())));

    std::vector<Mat4> frames;
    for (int i = 0; i < (isLap ? gaps : gaps + 1); ++i) {
        const Station station = route->At(glm::mix(from, to, Fraction(i, gaps)));
        // Stations off the bends are dropped without closing the gaps between the others.
        if (!onlyBends || station.bendsAhead) frames.push_back(station.Frame());
    }
    return frames;
}

Placement::Pattern Scatter(const Recipe& scatter) {
    constexpr size_t kTriesPerCopy = 40;
    const Area area = Area::Read(scatter["area"]);
    const size_t count = scatter["count"].Whole(1);
    const Vec2 clearance = scatter["clearance"].Or({0, 1e9}).Vector2();  // from the paving: least and most
    // Captures by value, because the pattern outlives this call.
    return [=](Site& site) {
        std::vector<Mat4> frames;
        // The tries are limited, so an area with little suitable ground yields fewer copies than
        // asked for instead of looping for ever.
        for (size_t tries = count * kTriesPerCopy; tries > 0 && frames.size() < count; --tries) {
            const Vec2 point{site.dice.Between(area.low.x, area.high.x), site.dice.Between(area.low.y, area.high.y)};
            // Without dunes there is nothing to measure from, so the point is given the least
            // clearance.
            const float found = site.dunes ? site.dunes->Clearance(point) : clearance.x;
            if (found >= clearance.x && found <= clearance.y) frames.push_back(Pose(AtHeight(point, 0)));
        }
        return frames;
    };
}

Placement::Pattern ReadPattern(const Recipe& recipe, const Routes& routes) {
    // One pattern applies, the first found in this order. With none, a single identity frame
    // places the part once.
    if (recipe["scatter"]) return Scatter(recipe["scatter"]);
    std::vector<Mat4> frames{Mat4(1)};
    if (recipe["row"]) {
        frames = Row(recipe["row"]);
    } else if (recipe["spots"]) {
        frames = Spots(recipe["spots"]);
    } else if (recipe["along"]) {
        frames = Along(recipe["along"], routes);
    }
    return [frames](Site&) { return frames; };
}

std::vector<Mat4> ReadSides(const Recipe& recipe) {
    const Vec2 tilt = recipe["tilt"].Or({0, 0}).Vector2();  // pitch, roll
    const Mat4 own = Pose(recipe["at"].Or({0, 0, 0}).Vector3(), {tilt.x, recipe["turn"].Or(0).Number(), tilt.y},
                          recipe["scale"].Or({1, 1, 1}).Vector3());
    std::vector<Mat4> sides{own};
    // Multiplying from the left reflects the position too: a part at x = 3 gets a twin at x = -3.
    if (recipe["mirror"].Or(false).Flag()) sides.push_back(glm::scale(Mat4(1), {-1, 1, 1}) * own);
    // Negating x and z is a half turn about the origin, so (3, 0, 5) goes to (-3, 0, -5). It
    // starts from own, so both flags together make three sides, not four.
    if (recipe["opposite"].Or(false).Flag()) sides.push_back(glm::scale(Mat4(1), {-1, 1, -1}) * own);
    return sides;
}

}  // namespace

Routes::Routes(const Recipe& byName) {
    for (const auto& [name, route] : byName.Members()) named[name] = std::make_shared<Route>(route);
}

std::shared_ptr<const Route> Routes::Read(const Recipe& recipe) const {
    // A route written out is built anew on each call, while named ones are shared.
    if (!recipe.IsText()) return std::make_shared<Route>(recipe);
    const auto found = named.find(recipe.Text());
    if (found == named.end()) recipe.Fail("names no route");
    return found->second;
}

Placement::Placement(const Recipe& recipe, const Routes& routes)
    : pattern(ReadPattern(recipe, routes)),
      sides(ReadSides(recipe)),
      variation(recipe["vary"].Or(0).Number()),
      onSand(recipe["onSand"].Or(false).Flag()) {}

std::vector<Mat4> Placement::Copies(const Mat4& parent, Site& site) const {
    std::vector<Mat4> copies;
    for (const Mat4& frame : pattern(site)) {
        for (const Mat4& side : sides) {
            Mat4& copy = copies.emplace_back(parent * frame * side);
            // Replaces the height from parent and frame; the part's own "at" height is kept above
            // the sand.
            if (onSand) copy[3].y = site.SandHeight(copy[3]) + side[3].y;
            if (variation == 0) continue;
            const float turn = site.dice.Between(0, 360);
            // Multiplied from the right, so the copy turns and grows about its own origin and
            // stays in place. A variation of 0.2 scales it evenly by 0.8 to 1.2.
            copy *= Pose(Vec3(0), kUp * turn, Vec3(1 + site.dice.Between(-variation, variation)));
        }
    }
    return copies;
}

}  // namespace Ovyn::Bake
