#pragma once

#include "bake/frame/Recipe.h"

namespace Ovyn::Bake {

/// A function drawn as straight lines whose corners are rounded off, so that it never wiggles between its knots.
class Curve {
public:
    struct Knot {
        float at;
        float value;
        float rounding = 0;  ///< how far to either side the corner is felt; 0 for as far as the nearer neighbour
    };

    explicit Curve(std::vector<Knot> knots);
    /// From a list of [at, value] or [at, value, rounding], with `at` rising.
    static Curve Read(const Recipe& recipe);

    /// Level beyond its ends.
    float operator()(float at) const;
    float Start() const { return knots.front().at; }
    float End() const { return knots.back().at; }

private:
    float Slope(size_t segment) const;

    std::vector<Knot> knots;
};

}  // namespace Ovyn::Bake
