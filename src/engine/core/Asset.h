#pragma once

#include <string>

namespace Ovyn {

/// Something loaded by resource path and shared through `std::shared_ptr`. In content, a member of that type is
/// the asset's path, or the asset written out in place; copies of a template share it.
///
/// An asset that is a described record comes from `catalogues/<path>.json`. Any other kind says where and how:
///
///     static constexpr std::string_view kFolder = "sounds", kExtension = ".wav";
///     static std::shared_ptr<SoundClip> LoadFile(const std::filesystem::path& file);  // throws when it cannot
///
/// or, where one path is not one file, `static std::shared_ptr<T> LoadPath(const std::string& path)`, which answers
/// none for a path that names nothing.
class Asset {
public:
    virtual ~Asset() = default;

    /// The path it was loaded by; empty for one made in code.
    std::string ResourcePath;
};

}  // namespace Ovyn
