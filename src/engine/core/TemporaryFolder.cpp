/*
 * Creates a uniquely named folder under the system's temporary path and deletes it with its
 * contents on destruction.
 */
#include "engine/core/TemporaryFolder.h"

#include <fstream>

namespace Ovyn {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "ovyn-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder.");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path, ignored);
}

fs::path TemporaryFolder::Write(const std::string& name, std::string_view text) const {
    fs::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << text;
    return path / name;
}

}  // namespace Ovyn
