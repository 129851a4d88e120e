#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

/// The baker works in the engine's space: left-handed, x right, y up, z forward, metres, clockwise triangles in front.
/// It includes nothing of the engine, so that work on the game never causes a new bake.
namespace Ovyn::Bake {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kPi = glm::pi<float>();
constexpr float kTurn = 2 * kPi;
constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};
constexpr Quat kUnturned{1, 0, 0, 0};

/// Degrees about z, then x, then y.
inline Quat Euler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

/// The Euler angles that point z along `direction`, without roll.
inline Vec3 EulerToward(Vec3 direction) {
    const float level = glm::length(Vec2(direction.x, direction.z));
    return glm::degrees(Vec3(std::atan2(-direction.y, level), std::atan2(direction.x, direction.z), 0));
}

/// The vector at length one, or `fallback` when it has no length.
inline Vec3 Unit(Vec3 vector, Vec3 fallback = kUp) {
    const float length = glm::length(vector);
    return length > 1e-12f ? vector / length : fallback;
}

inline float Fraction(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

inline float ToLinear(float srgb) {
    return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
}

inline float ToSrgb(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

/// The linear colour of an sRGB number such as 0xE0A040.
inline Vec4 Rgb(unsigned hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return ToLinear(static_cast<float>((hex >> shift) & 255) / 255); };
    return {channel(16), channel(8), channel(0), alpha};
}

struct Extent {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    void Include(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    Vec3 Centre() const { return (low + high) / 2.0f; }
    Vec3 Size() const { return high - low; }
};

}  // namespace Ovyn::Bake
