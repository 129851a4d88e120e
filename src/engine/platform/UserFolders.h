#pragma once

#include <cstdlib>
#include <filesystem>

namespace Ovyn {

/// The game's folder below an XDG base directory, or below `homeFallback` in the home folder when that is not set.
inline std::filesystem::path UserFolder(const char* variable, const char* homeFallback) {
    const char* base = std::getenv(variable);
    if (base && *base) return std::filesystem::path(base) / "ovyn-drift";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / homeFallback / "ovyn-drift";
}

}  // namespace Ovyn
