#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// The key-value store of everything the game remembers between runs. Reads come from memory. A write reaches the
/// file before it returns, whole or not at all; one that fails is logged, answers false and keeps the old value.
/// Beside its data the store never takes more than its journal, which stays below `kJournalLimit`, so that saving
/// goes on as long as the disk has that much room. A key that is absent, or holds another kind of value, reads as the
/// fallback.
namespace Ovyn::Preferences {

constexpr std::uintmax_t kJournalLimit = 512 * 1024;  // bytes

/// A file that is there but holds no readable store, an empty one included: a new store is never left empty.
class Damaged : public std::runtime_error {
public:
    Damaged(const std::string& message, std::filesystem::path file)
        : std::runtime_error(message), file(std::move(file)) {}

    const std::filesystem::path& File() const { return file; }

private:
    std::filesystem::path file;
};

/// Loads the store from its file, creating it if need be. Throws Damaged for a damaged file, which it leaves as it is,
/// and std::runtime_error when the file cannot be opened or made. Until then values live in memory.
void Open(const std::filesystem::path& file);

/// Moves a closed store and its journals to "<name>-damaged.<extension>", or "<name>-damaged-2.<extension>" and on
/// when that is taken, and answers where. Nothing is deleted or overwritten.
std::filesystem::path SetAside(const std::filesystem::path& file);

/// Releases the file and forgets what was read from it.
void Close();

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

bool SetInt(std::string_view key, int value);
bool SetFloat(std::string_view key, float value);
bool SetString(std::string_view key, std::string_view value);

using Value = std::variant<int, float, std::string>;
/// Sets every key in one write: the file holds all of them or none of them, also after a kill on the way. False,
/// changing none, when that write fails.
bool SetAll(const std::vector<std::pair<std::string, Value>>& entries);

bool Remove(std::string_view key);
bool RemoveAll();

}  // namespace Ovyn::Preferences
