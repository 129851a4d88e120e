/*
 * Turns colours into hex text and back, and parses no text that fails the pattern.
 */
#include "game/common/values/ColorExtensions.h"

#include "engine/platform/Pattern.h"

namespace Ovyn::ColorExtensions {

std::string ToHex(const Color& color) {
    return color.ToHex();
}

bool HexToColor(std::string_view hex, Color& color) {
    static const Pattern wellFormed(HexRegex);
    std::optional<Color> parsed;
    if (wellFormed.Matches(hex)) {
        const std::string_view digits = hex.substr(hex.starts_with('#') ? 1 : 0);
        // Seven digits pass the pattern as a group of three and one of four: A1B2C3D reads as A1B.
        parsed = Color::FromHex(digits.size() == 7 ? digits.substr(0, 3) : digits);
    }
    color = parsed.value_or(kClear);
    return parsed.has_value();
}

}  // namespace Ovyn::ColorExtensions
