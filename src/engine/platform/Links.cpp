/*
 * Checks an address against the known schemes, then passes it to the replacement opener if one is
 * set, or else to the system through SDL.
 */
#include "engine/platform/Links.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Log.h"

namespace Ovyn::Links {
namespace {

constexpr std::string_view kStoreScheme = "market://";
constexpr std::array<std::string_view, 3> kSchemes = {"http://", "https://", kStoreScheme};

std::function<bool(const std::string&)> replacement;

// SDL has no driver name before its video starts, which counts as no window. Wrapping the literals
// in `string_view` compares the text, not the pointers.
bool HasVisibleWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

bool SystemTakes(std::string_view address) {
    return !address.starts_with(kStoreScheme) || SDL_GetPlatform() == std::string_view("Android");
}

bool OpenWithSystem(const std::string& address) {
    if (!SystemTakes(address)) return false;
    Log::Info("[Links] Opening {}", address);
    // Without a visible window nothing is opened, and the address counts as taken.
    return !HasVisibleWindow() || SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace

bool Open(const std::string& address) {
    if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return address.starts_with(scheme); })) {
        Log::Warning("[Links] \"{}\" is not a web or store address", address);
        return false;
    }
    // A replacement gets store addresses on every platform, as `SystemTakes` is asked only on the
    // system's path.
    return replacement ? replacement(address) : OpenWithSystem(address);
}

void SetOpener(std::function<bool(const std::string& address)> opener) {
    replacement = std::move(opener);
}

}  // namespace Ovyn::Links
