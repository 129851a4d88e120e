#include "engine/scene/Ease.h"

#include "engine/core/Math.h"

namespace Ovyn {
namespace {

float Bounce(float t) {
    // Four arcs, each half as wide and a quarter as high as the one before.
    constexpr struct {
        float End, Middle;
    } kArcs[] = {{1, 0}, {2, 1.5f}, {2.5f, 2.25f}, {2.75f, 2.625f}};
    const float x = (1 - t) * 2.75f;
    for (const auto [end, middle] : kArcs) {
        if (x <= end) return (end - middle) * (end - middle) - (x - middle) * (x - middle);
    }
    return 0;
}

/// The "in" form of each family, in the order of `Ease`.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    Bounce,
};

}  // namespace

float Evaluate(Ease ease, float t) {
    const int index = static_cast<int>(ease) - 1;
    if (index < 0 || index / 3 >= std::ssize(kFamilies) || t <= 0 || t >= 1) return Clamp01(t);
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace Ovyn
