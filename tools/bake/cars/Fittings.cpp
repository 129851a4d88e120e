/*
 * Makes a solid from each fitting in a recipe, sets it in place, repeats it and adds it to a panel
 * of the Bodywork. Coarse shapes have fewer sides, and small ones are left out unless they are
 * lamps. The other details all give the same shapes.
 */
#include "bake/cars/Fittings.h"

namespace Ovyn::Bake {
namespace {

constexpr float kSmallestFromAfar = 0.33f;  // m

Outline ReadPoints(const Recipe& recipe, size_t least) {
    Outline points;
    for (const Recipe& point : recipe.Items(least)) points.push_back(point.Vector2());
    return points;
}

Shape DrawnProfile(const Recipe& fitting, bool coarse) {
    Outline profile = ReadPoints(fitting["profile"], 3);
    const float width = fitting["width"].Positive();
    if (!fitting["bend"]) return Prism(profile, width).Turn({0, -90, 0});

    // The outline has to run the same way round however the recipe lists it, as the loft's faces
    // follow its direction.
    if (SignedArea(profile) < 0) std::ranges::reverse(profile);
    const Vec2 bend = fitting["bend"].Vector2();
    const int steps = coarse ? 4 : 10;
    std::vector<Path> sections;
    for (int step = 0; step <= steps; ++step) {
        // The cosine sets sections closer together near the ends, where the bend grows fastest: 4
        // steps lie at -1, -0.71, 0, 0.71 and 1, and take 1, 0.41, 0, 0.41 and 1 of the bend.
        const float across = -std::cos(kPi * Fraction(step, steps));
        const Vec2 shift = bend * std::pow(std::abs(across), 2.6f);
        Path& section = sections.emplace_back();
        for (const Vec2& point : profile)
            section.emplace_back(across * width / 2, point.y + shift.y, point.x + shift.x);
    }
    return Loft(sections, {.capped = true});
}

Shape ReadSolid(const Recipe& fitting, bool coarse) {
    if (const Recipe box = fitting["box"]) {
        const Recipe round = fitting["round"];
        return round && !coarse ? RoundedBox(box.Vector3(), round.Positive()) : Box(box.Vector3());
    }
    if (const Recipe tube = fitting["tube"]) {
        Path path;
        for (const Recipe& point : tube.Items(2)) path.push_back(point.Vector3());
        const float radius = fitting["radius"].Positive();
        return Tube(path, radius, radius, coarse ? 4 : 8);
    }
    if (const Recipe lathe = fitting["lathe"]) {
        const int segments = fitting["segments"].Or(14).Whole(3, 64);
        return Lathe(ReadPoints(lathe, 2), coarse ? std::min(segments, 7) : segments, 55);
    }
    if (!fitting["profile"]) fitting.Fail("must be a box, tube, lathe or profile");
    return DrawnProfile(fitting, coarse);
}

Shape Repeat(const Shape& one, const Recipe& fitting) {
    const int count = fitting["count"].Or(1).Whole(1, 64);
    const Recipe step = fitting["step"];
    Shape all;
    for (int i = 0; i < count; ++i) {
        Shape copy = one;
        // Without a step the copies form a ring round the upright axis: five stand 72 degrees
        // apart. The solid has already been moved, so its `at` sets the ring's radius.
        all.Add(step ? copy.Move(step.Vector3() * static_cast<float>(i)) : copy.Turn({0, 360 * Fraction(i, count), 0}));
    }
    return all;
}

}  // namespace

void AddFittings(const Recipe& fittings, Detail detail, Bodywork& bodywork) {
    const bool coarse = detail == Detail::Coarse;
    for (const auto& [name, fitting] : fittings.Members()) {
        Shape solid = ReadSolid(fitting, coarse);
        const std::string look = bodywork.LookName(fitting["look"]);
        // Size means the diagonal of the bounds: a cube of 0.15 m measures 0.26 m and goes, one of
        // 0.2 m measures 0.35 m and stays.
        if (coarse && glm::length(solid.Bounds().Size()) < kSmallestFromAfar && !bodywork.IsLamp(look)) continue;

        solid.Turn(fitting["turn"].Or({0, 0, 0}).Vector3()).Move(fitting["at"].Or({0, 0, 0}).Vector3());
        solid.Edit([](Vertex& vertex) { vertex.uv = kPlainSkinSpot; });
        const std::string panel = fitting["panel"].Or("Body").Text();
        if (fitting["paired"].Or(false).Flag()) {
            bodywork.AddPair(Repeat(solid, fitting), look, panel);
        } else {
            bodywork.Add(Repeat(solid, fitting), look, panel);
        }
    }
}

}  // namespace Ovyn::Bake
