/*
 * Looks keys up by SDL's names for them.
 */
#include "engine/platform/Key.h"

#include <SDL.h>

namespace Ovyn {

std::optional<Key> FindKey(const std::string& name) {
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    // SDL's scancodes are USB usage numbers too, so the value carries over unchanged.
    return static_cast<Key>(code);
}

}  // namespace Ovyn
