/*
 * Reads, lists and writes files for the baker; its fingerprints stand in for content when one run
 * is compared with the next.
 */
#include "bake/frame/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Ovyn::Bake {

namespace fs = std::filesystem;

// Nothing when the file cannot be opened; an empty file yields an empty string.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return {};
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    const fs::path draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes, so a full disk shows in the stream's state before the draft takes the
    // file's place.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    // Directory iteration has no fixed order; unsorted, a fingerprint over several files could
    // change by itself.
    std::ranges::sort(files);
    return files;
}

std::string Fingerprint(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

}  // namespace Ovyn::Bake
