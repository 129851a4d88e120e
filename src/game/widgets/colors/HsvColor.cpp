/*
 * Converts between RGB and HSV by cutting the hue circle into six sectors of 60 degrees, so hue is
 * in degrees while saturation and value are fractions of 1.
 */
#include "game/widgets/colors/HsvColor.h"

namespace Ovyn::External::ColorPickers {

HsvColor HsvColorUtil::ConvertRgbToHsv(const Color& color) {
    return ConvertRgbToHsv(std::trunc(color.r * 255), std::trunc(color.g * 255), std::trunc(color.b * 255));
}

HsvColor HsvColorUtil::ConvertRgbToHsv(double r, double b, double g) {
    const double max = std::max({r, b, g});
    const double spread = max - std::min({r, b, g});
    // Black and greys leave here with hue 0, since the divisions below would be by zero.
    if (max == 0 || spread == 0) return {0, 0, max / 255};

    // Red 255 with blue 128 and no green gives about -0.5, which becomes 5.5 and so 330 degrees.
    const double sector = max == r ? (b - g) / spread : max == g ? 4 + (r - b) / spread : 2 + (g - r) / spread;
    return {(sector < 0 ? sector + 6 : sector) * 60, spread / max, max / 255};
}

Color HsvColorUtil::ConvertHsvToRgb(double h, double s, double v, float alpha) {
    const auto color = [alpha](double r, double g, double b) { return Color::FromVec4(Vec4(r, g, b, alpha)); };
    if (s == 0) return color(v, v, v);

    // A hue of 360 wraps to 0; as sector 6 it would reach the default case and turn full red into
    // magenta.
    const double position = h == 360 ? 0 : h / 60;
    const int sector = static_cast<int>(position);
    const double within = position - sector;
    const double lowest = v * (1 - s);
    const double falling = v * (1 - s * within);
    const double rising = v * (1 - s * (1 - within));
    switch (sector) {
        case 0: return color(v, rising, lowest);
        case 1: return color(falling, v, lowest);
        case 2: return color(lowest, v, rising);
        case 3: return color(lowest, falling, v);
        case 4: return color(rising, lowest, v);
        default: return color(v, lowest, falling);
    }
}

}  // namespace Ovyn::External::ColorPickers
