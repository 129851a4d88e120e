#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Describe.h"

/// Assets by resource path. A path has no extension and never leaves the content folders.
namespace Ovyn::Assets {

/// The project's folder, found from the running program.
std::filesystem::path ProjectFolder();
/// The folders searched, in order: `content/` and the baked tree, unless they were replaced.
std::vector<std::filesystem::path>& Roots();

/// `<root>/<folder>/<path><extension>` in the first root that has it.
std::optional<std::filesystem::path> FindFile(std::string_view folder, std::string_view path,
                                              std::string_view extension);
/// Every resource path under `folder` with that extension, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
/// A content file's JSON with the theme's "$names" filled in.
Json LoadJson(const std::filesystem::path& file);
/// Replaces each text "$name" by the value of that name in `parameters`, else in `theme.json`. "$$" stands for "$".
void FillNames(Json& json, const Json& parameters);

std::shared_ptr<Asset> LoadAs(const TypeInfo& type, const std::string& path, bool required);

/// The shared asset. A missing or corrupt one is a logged error and gives none.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(LoadAs(TypeOf<T>(), path, true));
}

/// As Load, but a path that names nothing gives none in silence.
template <class T>
std::shared_ptr<T> TryLoad(const std::string& path) {
    return std::static_pointer_cast<T>(LoadAs(TypeOf<T>(), path, false));
}

/// Holds the asset until `ReleaseAll`, which is as long as the world lasts.
void Keep(std::shared_ptr<Asset> asset);
/// Forgets the assets that nothing else holds.
void ReleaseUnused();
void ReleaseAll();

}  // namespace Ovyn::Assets
