#include "engine/platform/DataFolder.h"

#include <fmt/format.h>

#include <stdexcept>
#include <system_error>

#include "engine/platform/Files.h"
#include "engine/platform/UserFolders.h"

namespace Ovyn::DataFolder {
namespace {

std::filesystem::path current;

// Permission bits do not tell of a full disk or a read-only mount; only writing does.
void ProveWritable(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / ".probe";
    Files::WriteText(probe, "probe");
    std::filesystem::remove(probe);
}

}  // namespace

std::filesystem::path Default() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

void Open(const std::filesystem::path& folder) {
    try {
        ProveWritable(folder);
    } catch (const std::system_error& error) {
        throw std::runtime_error(
            fmt::format("The data folder {} cannot be written: {}", folder.string(), error.code().message()));
    }
    current = folder;
}

void Close() {
    current.clear();
}

const std::filesystem::path& Path() {
    return current;
}

}  // namespace Ovyn::DataFolder
