/*
 * Reads, replaces, moves and extends whole files through POSIX descriptors and `std::filesystem`.
 * Both ways of writing go through `OpenForWriting`, which makes the folders, and `WriteAll`, which
 * gets every byte out. `WriteText` fills a draft beside the file and renames it into place, while
 * `AppendLine` writes straight to the end of the file. A failed system call becomes an exception
 * through `Fail`.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "engine/platform/Descriptor.h"

namespace Ovyn::Files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// `errno` is copied first, because building the message may overwrite it.
[[noreturn]] void Fail(std::string_view action, const fs::path& file) {
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), fmt::format("Cannot {} {}", action, file.string()));
}

Descriptor OpenForWriting(const fs::path& file, int flags, Access access) {
    // A bare file name has no parent, and there is no folder to make.
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The mode counts only when `open` creates the file, and the process's umask still narrows it.
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    Descriptor opened(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, mode));
    if (!opened) Fail("write", file);
    return opened;
}

void WriteAll(const Descriptor& target, std::string_view bytes, const fs::path& file) {
    // `write` may take only part of the bytes, so what it took is cut off the front and the rest
    // is tried again. A call interrupted by a signal is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(target.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", file);
        if (written > 0) bytes.remove_prefix(written);
    }
}

}  // namespace

bool Exists(const fs::path& file) {
    // With an error code, a path that cannot be examined answers false instead of throwing; so
    // does a folder.
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

std::string ReadText(const fs::path& file) {
    const Descriptor source(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source) Fail("read", file);

    std::string text;
    std::array<char, 16384> chunk;
    // `read` answers 0 at the end of the file, which ends the loop; an interrupted call answers -1
    // and goes round again.
    while (const ssize_t count = ::read(source.Get(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) Fail("read", file);
        if (count > 0) text.append(chunk.data(), count);
    }
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

void WriteText(const fs::path& file, std::string_view text, Access access) {
    // The thread's id in the name keeps two threads that write the same file out of each other's
    // draft. The draft lies in the same folder, as a rename cannot cross file systems.
    const fs::path draft = fmt::format("{}.{}.tmp", file.string(), ::gettid());
    try {
        const Descriptor target = OpenForWriting(draft, O_TRUNC, access);
        WriteAll(target, text, file);
        // The bytes must be on the disk before the rename; otherwise a crash could leave the new
        // name on an incomplete file.
        if (::fsync(target.Get()) != 0) Fail("write", file);
        fs::rename(draft, file);
    } catch (...) {
        ::unlink(draft.c_str());
        throw;
    }
}

fs::path SetAside(const fs::path& file, std::span<const std::string_view> companions) {
    const auto companion = [](const fs::path& place, std::string_view suffix) {
        return fs::path(place.string() + std::string(suffix));
    };
    // A name is free only when the companions' names beside it are free too, since all of them
    // move to it together.
    const auto isFree = [&](const fs::path& place) {
        return !fs::exists(place) &&
               std::ranges::none_of(companions, [&](auto suffix) { return fs::exists(companion(place, suffix)); });
    };
    fs::path aside;
    // For "save.db" this tries "save-damaged.db", then "save-damaged-2.db", and so on.
    for (int number = 1; aside.empty() || !isFree(aside); ++number) {
        const std::string count = number == 1 ? "" : fmt::format("-{}", number);
        aside =
            file.parent_path() / fmt::format("{}-damaged{}{}", file.stem().string(), count, file.extension().string());
    }
    fs::rename(file, aside);
    for (const std::string_view suffix : companions) {
        if (fs::exists(companion(file, suffix))) fs::rename(companion(file, suffix), companion(aside, suffix));
    }
    return aside;
}

void AppendLine(const fs::path& file, std::string_view line, std::uintmax_t maxBytes) {
    // The line's newline is not in the sum, hence `>=`: with a limit of 100, a file of 90 bytes
    // takes a line of 9 and ends at 100, but a line of 10 moves it away first. The rename replaces
    // an earlier ".1", so one old file is kept.
    if (Exists(file) && fs::file_size(file) + line.size() >= maxBytes) fs::rename(file, file.string() + ".1");
    WriteAll(OpenForWriting(file, O_APPEND, Access::Everyone), fmt::format("{}\n", line), file);
}

}  // namespace Ovyn::Files
