/*
 * Draws repeatable random numbers from a 64-bit state that advances by a fixed step on each draw.
 * The functions in Random forward to one shared stream, so the order of calls decides who gets
 * which number.
 */
#include "engine/core/Random.h"

namespace Ovyn {
namespace {

RandomStream shared;

template <class Vector>
Vector InsideUnitBall(RandomStream& stream) {
    Vector point;
    do {
        // Points outside the ball are thrown away, which keeps the spread even. The number of
        // draws per point therefore varies.
        for (int i = 0; i < Vector::length(); ++i) point[i] = stream.Range(-1.0f, 1.0f);
    } while (LengthSquared(point) > 1);
    return point;
}

}  // namespace

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and rounding
    // cannot reach 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

float RandomStream::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int RandomStream::Range(int first, int end) {
    if (end <= first) return first;
    // The subtraction is done in 64 bits because a wide range, such as -2000000000 to 2000000000,
    // overflows an int.
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(end) - first);
    return static_cast<int>(first + static_cast<std::int64_t>(Next() % count));
}

Vec3 RandomStream::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}

Vec2 RandomStream::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

namespace Random {

void Seed(std::uint64_t seed) {
    shared = RandomStream(seed);
}

float Value() {
    return shared.Value();
}

float Range(float min, float max) {
    return shared.Range(min, max);
}

int Range(int first, int end) {
    return shared.Range(first, end);
}

Vec3 InsideUnitSphere() {
    return shared.InsideUnitSphere();
}

Vec2 InsideUnitCircle() {
    return shared.InsideUnitCircle();
}

}  // namespace Random
}  // namespace Ovyn
