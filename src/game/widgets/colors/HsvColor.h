#pragma once

#include "engine/core/Color.h"

namespace Ovyn::External::ColorPickers {

struct HsvColor {
    double H = 0;  ///< Degrees.
    double S = 0;
    double V = 0;

    float NormalizedH() const { return static_cast<float>(H / 360); }
    float NormalizedS() const { return static_cast<float>(S); }
    float NormalizedV() const { return static_cast<float>(V); }
};

namespace HsvColorUtil {

/// The channels are first cut down to whole 255ths.
HsvColor ConvertRgbToHsv(const Color& color);
/// Channels in 0..255. With green passed as `b` and blue as `g`, the hue is the standard one.
HsvColor ConvertRgbToHsv(double r, double b, double g);
Color ConvertHsvToRgb(double h, double s, double v, float alpha);

}  // namespace HsvColorUtil
}  // namespace Ovyn::External::ColorPickers
