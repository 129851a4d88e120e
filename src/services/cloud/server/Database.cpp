/*
 * Wraps one SQLite connection, with statements going through Run, which binds, steps and resets.
 * Prepared keeps compiled statements for the connection's life, and Transaction groups several
 * calls to Run. Errors from SQLite surface as exceptions.
 */
#include "services/cloud/server/Database.h"

#include <sqlite3.h>

#include <fmt/format.h>

namespace Ovyn::Cloud {
namespace {

constexpr int kBusyTimeout = 3000;  // ms; the admin commands share the file with a running server

void Bind(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<std::int64_t>(&parameter)) {
        sqlite3_bind_int64(statement, index, *number);
    } else if (const auto* text = std::get_if<std::string_view>(&parameter)) {
        // An empty view may have a null pointer, which SQLite would bind as NULL instead of as
        // empty text.
        sqlite3_bind_text(statement, index, text->empty() ? "" : text->data(), text->size(), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_null(statement, index);
    }
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int i = 0; i < row.size(); ++i) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
        // The byte count is asked after the text, because reading the text may convert the column.
        if (text) row[i].assign(text, sqlite3_column_bytes(statement, i));
    }
    return row;
}

}  // namespace

void Database::Closer::operator()(sqlite3* handle) const {
    sqlite3_close(handle);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite can give a handle even when opening fails, so it is owned before the result is
    // checked.
    handle.reset(opened);
    if (result != SQLITE_OK) throw std::runtime_error(fmt::format("{}: {}", file.string(), sqlite3_errstr(result)));
    sqlite3_busy_timeout(opened, kBusyTimeout);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
}

Database::~Database() = default;

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = Prepared(sql);
    int index = 0;
    for (const Parameter& parameter : parameters) Bind(statement, ++index, parameter);

    std::vector<Row> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    // Reset reports the error that ended the stepping, so this one check covers the loop.
    if (sqlite3_reset(statement) != SQLITE_OK) Fail();
    return rows;
}

std::int64_t Database::Number(const char* sql, std::initializer_list<Parameter> parameters) {
    const std::vector<Row> rows = Run(sql, parameters);
    return rows.empty() ? 0 : std::atoll(rows[0][0].c_str());
}

void Database::Transaction(const std::function<void()>& changes) {
    const auto isOpen = [this] { return sqlite3_get_autocommit(handle.get()) == 0; };
    // A nested call joins the outer transaction; its exception undoes the whole if it gets that
    // far.
    if (isOpen()) return changes();
    Run("BEGIN IMMEDIATE");
    try {
        changes();
        Run("COMMIT");
    } catch (...) {
        // SQLite ends the transaction itself on some errors, and a second rollback would then
        // throw in place of the first error.
        if (isOpen()) Run("ROLLBACK");
        throw;
    }
}

sqlite3_stmt* Database::Prepared(const char* sql) {
    // The key is the pointer, not the text.
    auto& kept = statements[sql];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle.get(), sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
        kept.reset(statement);
    }
    return kept.get();
}

void Database::Fail() const {
    throw std::runtime_error(fmt::format("The database failed: {}", sqlite3_errmsg(handle.get())));
}

}  // namespace Ovyn::Cloud
