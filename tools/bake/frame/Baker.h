#pragma once

#include <span>

#include "bake/frame/Job.h"

namespace Ovyn::Bake {

/// What a recipe's key "kind" selects. A recipe without that key is only there for others to use or load.
struct RecipeKind {
    std::string_view name;
    void (*bake)(const Recipe& recipe, Job& job);
    /// The baker's source folders, besides `kit`, whose change makes such recipes stale.
    std::vector<std::string_view> folders;
};

struct BakeSettings {
    std::filesystem::path content;
    std::filesystem::path output;
    std::filesystem::path sources{};  ///< the baker's own; without them a changed generator goes unnoticed
    unsigned threads = 1;
};

struct BakeReport {
    int baked = 0;
    int upToDate = 0;
    std::vector<std::string> errors;  ///< one for each source that failed, in the order of their names
};

/// Brings the output folder in line with the recipes and SVG files: bakes what is new or changed, and removes what
/// no source makes any longer.
BakeReport BakeContent(const BakeSettings& settings, std::span<const RecipeKind> kinds);

}  // namespace Ovyn::Bake
