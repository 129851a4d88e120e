#pragma once

#include <filesystem>
#include <stdexcept>

/// The folder that holds the player's data: preferences, the sign-in token, analytics. One copy of the game at a time
/// has it open, so that no copy saves over what another has saved.
namespace Ovyn::DataFolder {

/// Another copy of the game has the folder open.
class InUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// "$XDG_DATA_HOME/ovyn-drift".
std::filesystem::path Default();

/// Creates the folder if need be and makes it the one in use, until Close or the end of the process. Throws InUse,
/// and std::runtime_error when it cannot be written. A full disk is no reason to stop: what was saved still reads,
/// and each save that fails says so.
void Open(const std::filesystem::path& folder);
void Close();

/// Empty while no folder is open; nothing is stored on disk then.
const std::filesystem::path& Path();

}  // namespace Ovyn::DataFolder
