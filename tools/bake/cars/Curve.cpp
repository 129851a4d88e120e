/*
 * Evaluates a line of knots as its first segment prolonged, plus a bend at each inner knot by the
 * change in slope. It needs at least two knots with `at` strictly rising, since slopes and
 * roundings divide by the distances between them.
 */
#include "bake/cars/Curve.h"

namespace Ovyn::Bake {

Curve::Curve(std::vector<Knot> points) : knots(std::move(points)) {
    for (size_t i = 1; i + 1 < knots.size(); ++i) {
        const float nearest = std::min(knots[i].at - knots[i - 1].at, knots[i + 1].at - knots[i].at);
        if (knots[i].rounding == 0) knots[i].rounding = nearest;
    }
}

Curve Curve::Read(const Recipe& recipe) {
    std::vector<Knot> knots;
    for (const Recipe& item : recipe.Items(2)) {
        const std::vector<float> numbers = item.Numbers(2, 3);
        if (!knots.empty() && numbers[0] <= knots.back().at) item.Fail("must lie beyond the knot before it");
        knots.push_back({numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0});
    }
    return Curve(std::move(knots));
}

float Curve::Slope(size_t segment) const {
    return (knots[segment + 1].value - knots[segment].value) / (knots[segment + 1].at - knots[segment].at);
}

float Curve::operator()(float at) const {
    at = glm::clamp(at, Start(), End());
    float value = knots[0].value + Slope(0) * (at - Start());
    for (size_t i = 1; i + 1 < knots.size(); ++i) {
        const float beyond = at - knots[i].at;
        const float nearness = std::max(0.0f, 1 - std::abs(beyond) / knots[i].rounding);
        // At the knot itself the fillet is a sixth of the rounding: knots (0, 0), (1, 0) and (2,
        // 1) give 1/6 at 1 instead of 0, and still 1 at 2.
        const float fillet = knots[i].rounding * nearness * nearness * nearness / 6;  // keeps curvature continuous
        value += (Slope(i) - Slope(i - 1)) * (std::max(beyond, 0.0f) + fillet);
    }
    return value;
}

}  // namespace Ovyn::Bake
