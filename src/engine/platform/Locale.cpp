/*
 * Works out the language and region from the environment's locale variables and takes such a
 * setting apart.
 */
#include "engine/platform/Locale.h"

#include <algorithm>
#include <cstdlib>

namespace Ovyn {

std::string Locale::Name() const {
    return Region.empty() ? Language : Language + "-" + Region;
}

Locale Locale::Current() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* setting = std::getenv(variable);
        // A variable that is set but empty is passed over. "C" in LC_ALL does end the search, and
        // gives the empty locale.
        if (setting && *setting) return Parse(setting);
    }
    return {};
}

Locale Locale::Parse(std::string_view setting) {
    const std::string_view tag = setting.substr(0, setting.find_first_of(".@"));
    if (tag == "C" || tag == "POSIX") return {};

    const std::size_t separator = tag.find_first_of("_-");
    const std::string_view region = separator == tag.npos ? "" : tag.substr(separator + 1);
    // Only two capital letters count as a region: "ar_JO.UTF-8" gives "ar" and "JO", while
    // "zh_Hans" gives "zh" alone.
    const bool isCountry =
        region.size() == 2 && std::ranges::all_of(region, [](char c) { return c >= 'A' && c <= 'Z'; });
    return {std::string(tag.substr(0, separator)), std::string(isCountry ? region : "")};
}

}  // namespace Ovyn
