#pragma once

#include <filesystem>

/// The folder that holds the player's data: preferences, the sign-in token, analytics.
namespace Ovyn::DataFolder {

/// "$XDG_DATA_HOME/ovyn-drift".
std::filesystem::path Default();

/// Creates the folder if need be and makes it the one in use. Throws when it cannot be written.
void Open(const std::filesystem::path& folder);
void Close();

/// Empty while no folder is open; nothing is stored on disk then.
const std::filesystem::path& Path();

}  // namespace Ovyn::DataFolder
