#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Ovyn::Cloud {

/// The server's SQLite file. A commit has reached the disk when it returns. Every failure throws.
class Database {
public:
    using Parameter = std::variant<std::nullptr_t, std::int64_t, std::string_view>;
    /// Each column as text; NULL reads as empty.
    using Row = std::vector<std::string>;

    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// `sql` is a literal: its statement is prepared once and kept.
    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});
    /// The first column of the first row; 0 without one.
    std::int64_t Number(const char* sql, std::initializer_list<Parameter> parameters = {});
    /// All of the changes or none. Transactions may nest.
    void Transaction(const std::function<void()>& changes);

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(const char* sql);
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, Closer> handle;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements;
};

}  // namespace Ovyn::Cloud
