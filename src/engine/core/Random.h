#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Math.h"

namespace Ovyn {

/// A seeded sequence that is the same on every machine. Not for secrets.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// 0 up to, not including, 1.
    float Value();
    float Range(float min, float max);
    /// `end` is never drawn; an empty range gives `first`.
    int Range(int first, int end);
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();

private:
    std::uint64_t state;
};

/// The game's one stream: a seed repeats a run.
namespace Random {

void Seed(std::uint64_t seed);
float Value();
float Range(float min, float max);
/// `end` is never drawn; an empty range gives `first`.
int Range(int first, int end);
Vec3 InsideUnitSphere();
Vec2 InsideUnitCircle();

/// One of `items`, which must not be empty.
template <class Items>
decltype(auto) Pick(Items& items) {
    return items[Range(0, static_cast<int>(std::size(items)))];
}

}  // namespace Random
}  // namespace Ovyn
