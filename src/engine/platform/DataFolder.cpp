#include "engine/platform/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Descriptor.h"
#include "engine/platform/Files.h"
#include "engine/platform/UserFolders.h"

namespace Ovyn::DataFolder {
namespace {

std::filesystem::path current;
/// Holds the lock on the folder. The system drops it with the process, however that ends.
Descriptor lock;

bool IsFull(const std::error_code& code) {
    return code == std::errc::no_space_on_device || code.value() == EDQUOT;
}

// Permission bits do not tell of a read-only mount; only writing does.
void ProveWritable(const std::filesystem::path& folder) {
    const std::filesystem::path probe = folder / ".probe";
    try {
        Files::WriteText(probe, "probe");
        std::filesystem::remove(probe);
    } catch (const std::system_error& error) {
        if (!IsFull(error.code())) throw;
        Log::Warning("[DataFolder] {} is full: what was saved still reads, but saves may fail.", folder.string());
    }
}

/// The folder itself is locked, which takes no room on the disk.
Descriptor Lock(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    Descriptor held(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!held) throw std::system_error(errno, std::generic_category());
    if (::flock(held.Get(), LOCK_EX | LOCK_NB) == 0) return held;
    if (errno != EWOULDBLOCK) throw std::system_error(errno, std::generic_category());
    throw InUse(fmt::format("The data folder {} is in use by another copy of the game.", folder.string()));
}

}  // namespace

std::filesystem::path Default() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

void Open(const std::filesystem::path& folder) {
    Close();
    try {
        Descriptor held = Lock(folder);
        ProveWritable(folder);
        lock = std::move(held);
    } catch (const std::system_error& error) {
        throw std::runtime_error(
            fmt::format("The data folder {} cannot be written: {}", folder.string(), error.code().message()));
    }
    current = folder;
}

void Close() {
    current.clear();
    lock = Descriptor();
}

const std::filesystem::path& Path() {
    return current;
}

}  // namespace Ovyn::DataFolder
