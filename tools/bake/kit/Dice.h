#pragma once

#include <random>

namespace Ovyn::Bake {

/// Random numbers that are the same in every bake. The standard fixes the generator's output, but not its
/// distributions.
class Dice {
public:
    float Between(float least, float most) {
        constexpr float kSteps = 1 << 24;
        return least + (most - least) * static_cast<float>(generator() >> 8) / kSteps;
    }

private:
    std::mt19937 generator;
};

}  // namespace Ovyn::Bake
