#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

/// Whole-file access. Every failure is a std::runtime_error that names the file and the cause.
namespace Ovyn::Files {

enum class Access { Everyone, OwnerOnly };

bool Exists(const std::filesystem::path& file);

/// The file's bytes, without a leading UTF-8 byte-order mark.
std::string ReadText(const std::filesystem::path& file);

/// Replaces the file in one step, creating missing folders: a reader finds the old text or the new, never a part.
void WriteText(const std::filesystem::path& file, std::string_view text, Access access = Access::Everyone);

/// Moves a damaged file, and the files named as it followed by each of `companions`, to "<name>-damaged.<extension>",
/// or "<name>-damaged-2.<extension>" and on when that is taken; answers where. Nothing is deleted or overwritten.
std::filesystem::path SetAside(const std::filesystem::path& file, std::span<const std::string_view> companions = {});

/// Adds a line to a file that stays below `maxBytes`: a full file is first moved to "<name>.1".
void AppendLine(const std::filesystem::path& file, std::string_view line, std::uintmax_t maxBytes);

}  // namespace Ovyn::Files
