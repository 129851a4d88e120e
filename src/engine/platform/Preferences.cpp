#include "engine/platform/Preferences.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <variant>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace Ovyn::Preferences {
namespace {

using Values = std::map<std::string, Value, std::less<>>;

namespace fs = std::filesystem;

constexpr int kLockWaitMs = 1000;     // another copy of the game may be writing to the same file
constexpr int kCheckpointPages = 64;  // of 4 KiB: the log is copied into the store when it is 256 KiB long
// Files that the database library keeps beside the store: a journal, and those of older stores that had a log.
constexpr std::array<std::string_view, 3> kCompanions = {"-journal", "-wal", "-shm"};

/// An error of the database library, with its code.
class Failure : public std::runtime_error {
public:
    Failure(int code, const char* message) : std::runtime_error(message), code(code) {}

    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

private:
    int code;
};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

/// The file behind the store. Each operation is one transaction and throws Failure when it fails.
class Database {
public:
    /// Opens a store that exists; one without its table is damaged, for a new store is made whole or not at all.
    explicit Database(const fs::path& file) {
        Connect(file, SQLITE_OPEN_READWRITE);
        // One copy of the game at a time has the data folder, so the store keeps its log's index in memory and needs
        // no shared file for it: it opens on a full disk.
        Run("PRAGMA locking_mode = EXCLUSIVE");
        // Before anything is written: a damaged file stays as it was found.
        Require(!Answer("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'preferences'").empty(),
                "it holds no preferences", SQLITE_NOTADB);
        Require(Answer("PRAGMA quick_check") == "ok", "it is damaged", SQLITE_CORRUPT);
        // The log is checkpointed once it holds kCheckpointPages, and kept, cut to kJournalLimit, to be overwritten
        // in place: the next save, in this run or the next, needs no new room on the disk. With a log, NORMAL spares
        // a save the wait for the disk and still never tears a write.
        Require(Answer("PRAGMA journal_mode = WAL") == "wal", "its log cannot be kept");
        int keepsLog = 1;
        Check(sqlite3_file_control(connection.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keepsLog));
        Run(fmt::format("PRAGMA wal_autocheckpoint = {}; PRAGMA journal_size_limit = {}; PRAGMA synchronous = NORMAL",
                        kCheckpointPages, kJournalLimit)
                .c_str());
        RestartLog();
    }

    Database(const Database&) = delete;

    /// Copies the log into the store, so that the next write begins the log anew and overwrites it in place: on a
    /// full disk it then needs no new room. False when that failed too.
    bool RestartLog() {
        return sqlite3_exec(connection.get(), "PRAGMA wal_checkpoint(RESTART)", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    /// The log is kept at the length it has, which the limit already bounds, rather than cut to nothing.
    ~Database() {
        if (connection) sqlite3_exec(connection.get(), "PRAGMA journal_size_limit = -1", nullptr, nullptr, nullptr);
    }

    /// Makes an empty store in a draft and then puts it in place, so that a store is never found half made.
    static void Create(const fs::path& file) {
        const fs::path draft = WithSuffix(file, ".new");
        fs::remove(draft);
        fs::remove(WithSuffix(draft, kCompanions[0]));
        {
            Database made;
            made.Connect(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            made.Run("CREATE TABLE preferences (key TEXT PRIMARY KEY, value)");
        }
        fs::rename(draft, file);
    }

    Values ReadAll() {
        Values values;
        const Statement query = Prepare("SELECT key, value FROM preferences");
        while (Step(query)) values[TextAt(query, 0)] = ValueAt(query, 1);
        return values;
    }

    void Write(std::string_view key, const Value& value) {
        const Statement insert = Prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
        Bind(insert, 1, key);
        std::visit([&](const auto& held) { Bind(insert, 2, held); }, value);
        Step(insert);
    }

    /// One transaction for all of them: a failure on the way leaves the file as it was.
    void WriteAll(const std::vector<std::pair<std::string, Value>>& entries) {
        Run("BEGIN IMMEDIATE");
        try {
            for (const auto& [key, value] : entries) Write(key, value);
            Run("COMMIT");
        } catch (const Failure&) {
            sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    void Erase(std::string_view key) {
        const Statement erase = Prepare("DELETE FROM preferences WHERE key = ?");
        Bind(erase, 1, key);
        Step(erase);
    }

    void EraseAll() { Run("DELETE FROM preferences"); }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    Database() = default;

    void Connect(const fs::path& file, int flags) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
        connection.reset(opened);
        Check(result);
        sqlite3_extended_result_codes(opened, 0);
        sqlite3_busy_timeout(opened, kLockWaitMs);
    }

    void Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
            throw Failure(result, connection ? sqlite3_errmsg(connection.get()) : sqlite3_errstr(result));
        }
    }

    static void Require(bool condition, const char* cause, int code = SQLITE_ERROR) {
        if (!condition) throw Failure(code, cause);
    }

    void Run(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    /// The first column of the first row, or nothing.
    std::string Answer(const char* sql) {
        const Statement query = Prepare(sql);
        return Step(query) ? TextAt(query, 0) : "";
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True while there is a row to read.
    bool Step(const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        Check(result);
        return result == SQLITE_ROW;
    }

    void Bind(const Statement& statement, int slot, int value) {
        Check(sqlite3_bind_int(statement.get(), slot, value));
    }
    void Bind(const Statement& statement, int slot, float value) {
        Check(sqlite3_bind_double(statement.get(), slot, value));
    }
    void Bind(const Statement& statement, int slot, std::string_view text) {
        const char* bytes = text.empty() ? "" : text.data();
        Check(sqlite3_bind_text(statement.get(), slot, bytes, static_cast<int>(text.size()), SQLITE_STATIC));
    }

    static std::string TextAt(const Statement& row, int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : "";
    }

    static Value ValueAt(const Statement& row, int column) {
        switch (sqlite3_column_type(row.get(), column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(row.get(), column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row.get(), column));
            default: return TextAt(row, column);
        }
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
};

std::unique_ptr<Database> database;
Values values;

template <class T>
const T* Find(std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

/// Applies a change to the file, if one is open, and tells whether memory may follow. A change that fails, as one
/// that finds the disk full, is tried once more after the log has begun anew.
template <class Change>
bool Commit(std::string_view key, Change change) {
    for (int attempt = 1;; ++attempt) {
        try {
            if (database) change(*database);
            return true;
        } catch (const Failure& error) {
            if (attempt == 1 && database->RestartLog()) continue;
            Log::Error("[Preferences] Could not save \"{}\": {}", key, error.what());
            return false;
        }
    }
}

bool Set(std::string_view key, Value value) {
    const auto entry = values.find(key);
    if (entry != values.end() && entry->second == value) return true;
    if (!Commit(key, [&](Database& file) { file.Write(key, value); })) return false;
    values.insert_or_assign(std::string(key), std::move(value));
    return true;
}

}  // namespace

void Open(const fs::path& file) {
    Close();
    try {
        if (!fs::exists(file)) Database::Create(file);
        auto opened = std::make_unique<Database>(file);
        values = opened->ReadAll();
        database = std::move(opened);
    } catch (const Failure& error) {
        const std::string message = fmt::format("Cannot open the preferences in {}: {}", file.string(), error.what());
        if (error.IsDamage()) throw Damaged(message, file);
        throw std::runtime_error(message);
    } catch (const fs::filesystem_error& error) {
        throw std::runtime_error(
            fmt::format("Cannot make the preferences in {}: {}", file.string(), error.code().message()));
    }
}

fs::path SetAside(const fs::path& file) {
    return Files::SetAside(file, kCompanions);
}

void Close() {
    database.reset();
    values.clear();
}

bool Has(std::string_view key) {
    return values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool SetInt(std::string_view key, int value) {
    return Set(key, value);
}

bool SetFloat(std::string_view key, float value) {
    return Set(key, value);
}

bool SetString(std::string_view key, std::string_view value) {
    return Set(key, std::string(value));
}

bool SetAll(const std::vector<std::pair<std::string, Value>>& entries) {
    if (entries.empty()) return true;
    std::string keys;
    for (const auto& entry : entries) keys += (keys.empty() ? "" : "\", \"") + entry.first;
    if (!Commit(keys, [&](Database& file) { file.WriteAll(entries); })) return false;
    for (const auto& [key, value] : entries) values.insert_or_assign(key, value);
    return true;
}

bool Remove(std::string_view key) {
    if (!Commit(key, [&](Database& file) { file.Erase(key); })) return false;
    values.erase(std::string(key));
    return true;
}

bool RemoveAll() {
    if (!Commit("*", [](Database& file) { file.EraseAll(); })) return false;
    values.clear();
    return true;
}

}  // namespace Ovyn::Preferences
