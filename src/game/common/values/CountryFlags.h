#pragma once

#include <memory>
#include <string_view>

#include "game/common/Callbacks.h"

namespace Ovyn::Common::CountryFlags {

inline constexpr std::string_view SpritesPath = "Flags-Shiny-64";
inline constexpr std::string_view DefaultSpriteName = "_unknown";

/// The flag of a country code in either case, which may come from another player; the unknown flag for any other text.
std::shared_ptr<Sprite> GetFlag(std::string_view countryCode);

}  // namespace Ovyn::Common::CountryFlags
