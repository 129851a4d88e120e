#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace Ovyn::Relay {

struct Value;
using Values = std::vector<Value>;

/// One typed value of a property, a call's arguments, creation data or a state stream. Types never convert into
/// each other: a reader that asks for the wrong one gets nothing.
struct Value : std::variant<std::monostate, bool, std::uint8_t, int, float, double, std::string, Vec3, Quat, Values> {
    using variant::variant;

    bool IsNone() const { return index() == 0; }

    template <class T>
    std::optional<T> As() const {
        const T* held = std::get_if<T>(this);
        return held ? std::optional<T>(*held) : std::nullopt;
    }
};

/// The custom properties of a room or a player. Writing a none value deletes its key.
struct Properties : std::map<std::string, Value, std::less<>> {
    using map::map;

    /// Nothing when the key is missing or holds another type.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const auto entry = find(key);
        return entry == end() ? std::nullopt : entry->second.As<T>();
    }

    void Apply(const Properties& changes);
};

/// Reads `values` as exactly the listed types; nothing when the count or a type differs.
template <class... Types>
std::optional<std::tuple<Types...>> Unpack(const Values& values) {
    if (values.size() != sizeof...(Types)) return std::nullopt;
    return [&]<std::size_t... I>(std::index_sequence<I...>) -> std::optional<std::tuple<Types...>> {
        if (!(std::holds_alternative<Types>(values[I]) && ...)) return std::nullopt;
        return std::tuple<Types...>{std::get<Types>(values[I])...};
    }(std::index_sequence_for<Types...>{});
}

/// The wire form: a tag byte a value, then its payload. Flags and the floats 0 and 1, which make up most of a car's
/// state, are a tag alone.
std::string Encode(const Values& values);

/// Nothing for malformed bytes, a number that is not finite, or text that is not UTF-8.
std::optional<Values> Decode(std::string_view bytes);

}  // namespace Ovyn::Relay
