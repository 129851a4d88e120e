/*
 * Turns flat drawings on the body into regions, which are lists of fields that must all be at or
 * below zero. A view projects a shell point into its drawing and limits how far the drawing
 * reaches; Inside then adds one half-plane for each side of the outline. Half-planes can only
 * enclose a convex shape, which is why ReadOutline refuses others.
 */
#include "bake/cars/Regions.h"

namespace Ovyn::Bake {
namespace {

constexpr float kUnrollRadius = 1;  // m from an end to the axis that its wall is unrolled about
constexpr int kDiscSides = 12;

View EndView(const BodyLines& lines, float end, float outward) {
    const float sill = lines.sill(end);
    const float top = lines.top(end);
    // Grows towards the tip at either end, since `outward` is 1 at the nose and -1 at the tail. A
    // point 0.5 m behind the tip and 0.8 m off centre has 0.5 here and unrolls to atan2(0.8, 0.5),
    // about 1.01 m.
    const auto ahead = [=](const ShellPoint& point) { return (point.position.z - end) * outward + kUnrollRadius; };
    const auto project = [=](const ShellPoint& point) {
        return Vec2(std::atan2(point.position.x, ahead(point)) * kUnrollRadius, glm::mix(top, sill, point.drop));
    };
    return {project, {AtLeast(ahead, 0), AtLeast(&ShellPoint::drop, 0.01f)}};
}

Outline Disc(const std::vector<float>& numbers) {
    Outline outline;
    for (int i = 0; i < kDiscSides; ++i) {
        // The half step puts the first corner at 15 degrees, so flat sides face the axes. With
        // three numbers, back() is the radius again; with four it is the second radius.
        const float angle = kTurn * Fraction(2 * i + 1, 2 * kDiscSides);
        outline.emplace_back(numbers[0] + numbers[2] * std::cos(angle), numbers[1] + numbers.back() * std::sin(angle));
    }
    return outline;
}

Outline RoundCorners(const Outline& corners, float rounding) {
    Outline outline;
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto toward = [&](Vec2 other) {
            // The cap keeps the cuts at both ends of a side apart: rounding 1 m sides by 0.6 takes
            // 0.45 from each end and leaves 0.1.
            return glm::mix(corners[i], other, std::min(rounding / glm::distance(corners[i], other), 0.45f));
        };
        const Vec2 before = toward(corners[(i + corners.size() - 1) % corners.size()]);
        const Vec2 after = toward(corners[(i + 1) % corners.size()]);
        outline.insert(outline.end(), {before, (before + after + 2.0f * corners[i]) / 4.0f, after});
    }
    return outline;
}

bool IsConvex(const Outline& corners) {
    for (size_t i = 0; i < corners.size(); ++i) {
        const Outline turn{corners[i], corners[(i + 1) % corners.size()], corners[(i + 2) % corners.size()]};
        // Comparing with the whole outline's sign allows either winding. Three corners in a line
        // have no area and fail too.
        if (SignedArea(turn) * SignedArea(corners) <= 0) return false;
    }
    return true;
}

}  // namespace

Field AtMost(Measure measure, float limit) {
    return [=](const ShellPoint& point) { return measure(point) - limit; };
}

Field AtLeast(Measure measure, float limit) {
    return [=](const ShellPoint& point) { return limit - measure(point); };
}

Region operator+(Region a, const Region& b) {
    // A point must satisfy the fields of both, so this is the overlap of the regions, not their
    // union.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Region View::Inside(Outline outline) const {
    // The normals below point outwards only when the corners run counter-clockwise.
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    Region region = reach;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2& corner = outline[i];
        const Vec2 along = glm::normalize(outline[(i + 1) % outline.size()] - corner);
        // The field owns a copy of the projection, so it may outlive the view.
        region.push_back([corner, along, project = project](const ShellPoint& point) {
            // Distance outside this side: along the side from (0, 0) to (1, 0), the point (0.5,
            // -0.2) gives 0.2 and (0.5, 0.3) gives -0.3.
            return glm::dot(project(point) - corner, Vec2(along.y, -along.x));
        });
    }
    return region;
}

View SideView(const BodyLines& lines) {
    return {[](const ShellPoint& point) { return Vec2(Z(point), Y(point)); }, {AtLeast(X, lines.halfWidth(0) / 2)}};
}

View TopView(const BodyLines&) {
    return {[](const ShellPoint& point) { return Vec2(Z(point), X(point)); }, {AtMost(&ShellPoint::drop, 0)}};
}

View FrontView(const BodyLines& lines) {
    return EndView(lines, lines.Front(), 1);
}

View RearView(const BodyLines& lines) {
    return EndView(lines, lines.Rear(), -1);
}

Outline ReadOutline(const Recipe& recipe) {
    if (recipe["disc"]) return Disc(recipe["disc"].Numbers(3, 4));
    Outline corners;
    for (const Recipe& corner : recipe["outline"].Items(3)) corners.push_back(corner.Vector2());
    if (!IsConvex(corners)) recipe["outline"].Fail("must be convex");
    return recipe["round"] ? RoundCorners(corners, recipe["round"].Positive()) : corners;
}

}  // namespace Ovyn::Bake
