#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Ovyn {

/// sRGB channels in 0..1. In content: "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// Three, four, six or eight hex digits, with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);
    /// Hue, saturation and value in 0..1.
    static Color FromHsv(float hue, float saturation, float value);
    static Color FromVec4(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }

    /// RRGGBBAA in capitals, without a mark.
    std::string ToHex() const;
    Vec3 ToHsv() const;
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Vec4 ToLinear() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator*(const Color& other) const { return FromVec4(ToVec4() * other.ToVec4()); }
    Color operator*(float factor) const { return FromVec4(ToVec4() * factor); }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

inline Color Lerp(const Color& from, const Color& to, float t) {
    return Color::FromVec4(Lerp(from.ToVec4(), to.ToVec4(), t));
}

}  // namespace Ovyn
