#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Ovyn::Bake {

std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Makes the folders on the way; the file appears whole or not at all. Throws when it cannot be written.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
/// Every file below `folder`, relative to it, sorted.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);
/// Tells whether content has changed; no defence against forgery.
std::string Fingerprint(std::string_view bytes);

}  // namespace Ovyn::Bake
