#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"

/// The colour text of the car customization record.
namespace Ovyn::ColorExtensions {

inline constexpr std::string_view HexRegex = "^#?(?:[0-9a-fA-F]{3,4}){1,2}$";

/// RRGGBBAA in capitals, without a mark.
std::string ToHex(const Color& color);

/// Reads RGB, RGBA, RRGGBB or RRGGBBAA, with or without '#'; seven digits count as their first three.
/// Any other text answers false and leaves all four channels 0.
bool HexToColor(std::string_view hex, Color& color);

}  // namespace Ovyn::ColorExtensions
