#include "engine/platform/Preferences.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <variant>

#include "engine/core/Log.h"

namespace Ovyn::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr int kLockWaitMs = 1000;  // another copy of the game may be writing to the same file

/// The file behind the store. Each operation is one transaction and throws when it fails.
class Database {
public:
    explicit Database(const std::filesystem::path& file) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        connection.reset(opened);
        Check(result);
        sqlite3_busy_timeout(opened, kLockWaitMs);
        // With a write-ahead log, NORMAL spares a frame the wait for the disk and still never tears a write.
        Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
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

    void Erase(std::string_view key) {
        const Statement erase = Prepare("DELETE FROM preferences WHERE key = ?");
        Bind(erase, 1, key);
        Step(erase);
    }

    void EraseAll() { Run("DELETE FROM preferences"); }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(connection.get()));
        }
    }

    void Run(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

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

/// Applies a change to the file, if one is open, and tells whether memory may follow.
template <class Change>
bool Commit(std::string_view key, Change change) {
    try {
        if (database) change(*database);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("[Preferences] Could not save \"{}\": {}", key, error.what());
        return false;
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

void Open(const std::filesystem::path& file) {
    Close();
    try {
        auto opened = std::make_unique<Database>(file);
        values = opened->ReadAll();
        database = std::move(opened);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Cannot open the preferences in {}: {}", file.string(), error.what()));
    }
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
