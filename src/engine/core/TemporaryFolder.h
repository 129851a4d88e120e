#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Ovyn {

/// A folder of its own that is removed with it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    /// Writes a file below the folder, making the folders on the way, and answers its path.
    std::filesystem::path Write(const std::string& name, std::string_view text) const;

private:
    std::filesystem::path path;
};

}  // namespace Ovyn
