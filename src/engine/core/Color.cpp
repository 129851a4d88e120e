/*
 * Converts colours between hex text, HSV and linear light. Hue is handled as six sectors round a
 * circle, with red at 0, green at 2 and blue at 4.
 */
#include "engine/core/Color.h"

#include <charconv>

#include <fmt/format.h>
#include <glm/gtc/color_space.hpp>

namespace Ovyn {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    // Short forms have one digit per channel: "8" gives 8/15, the same as "88" with 136/255.
    // Lengths such as 5 or 7 fail the next check.
    const size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    // Alpha stays 1 when the text has only three channels.
    Vec4 channels(1);
    for (int i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = value / (digits == 1 ? 15.0f : 255.0f);
    }
    return FromVec4(channels);
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float sector) {
        // For hue 1/3 the offsets 5, 3 and 1 give k = 1, 5 and 3, so only green keeps the full
        // value.
        const float k = Repeat(sector + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1)};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Grey has no hue, and its chroma of 0 could not be divided by.
    if (chroma == 0) return {0, 0, value};
    const float sector = value == r ? (g - b) / chroma : value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    // Reds that lean to blue have a negative sector: (1, 0, 0.5) gives -0.5, which wraps to a hue
    // of about 0.917.
    return {Repeat(sector / 6, 1), RatioOrZero(chroma, value), value};
}

Vec4 Color::ToLinear() const {
    return glm::convertSRGBToLinear(ToVec4());
}

}  // namespace Ovyn
