#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Ovyn {

/// Text that does not parse, or a value of the wrong kind.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their keys in order, and a float is written with the fewest digits that read back.
class Json {
public:
    using Array = std::vector<Json>;
    using Entry = std::pair<std::string, Json>;
    using Map = std::vector<Entry>;

    static constexpr int kMaxDepth = 128;

    Json();
    Json(std::nullptr_t);
    Json(bool flag);
    Json(std::int64_t number);
    template <std::integral T>
    Json(T number) : Json(static_cast<std::int64_t>(number)) {}
    Json(float number);
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Map entries);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Comments are allowed. Throws JsonError, also for nesting deeper than `maxDepth`.
    static Json Parse(std::string_view text, int maxDepth = kMaxDepth);
    /// Throws a JsonError that names the file.
    static Json Load(const std::filesystem::path& file);
    /// On one line, or spread over lines with `indent` spaces a level. Non-finite numbers are written as null.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Map>(value); }

    // Each throws JsonError for a value of another kind or out of range; a fallback stands in for null only.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsString() const;
    bool AsBool(bool fallback) const { return IsNull() ? fallback : AsBool(); }
    int AsInt(int fallback) const { return IsNull() ? fallback : AsInt(); }
    float AsFloat(float fallback) const { return IsNull() ? fallback : AsFloat(); }
    std::string AsString(std::string_view fallback) const { return IsNull() ? std::string(fallback) : AsString(); }

    // Null reads as empty; the mutable forms turn it into an array or an object.
    const Array& Items() const;
    const Map& Entries() const;
    Array& Items();
    Map& Entries();

    /// Null where there is no such key or index.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    bool Has(std::string_view key) const;
    std::size_t Size() const;

    /// The member, added as null if it is missing.
    Json& At(std::string_view key);
    void Set(std::string_view key, Json member) { At(key) = std::move(member); }
    void Erase(std::string_view key);
    void Add(Json item) { Items().push_back(std::move(item)); }
    /// Lays `overrides` on top: objects merge key by key, anything else replaces.
    void Merge(const Json& overrides);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Map> value;
};

}  // namespace Ovyn
