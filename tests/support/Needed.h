#pragma once

#include <fmt/format.h>

#include <optional>
#include <source_location>
#include <stdexcept>

namespace Ovyn {

/// The value of an optional that the rest of a test stands on. Without one it throws, which fails the test and names
/// the line that asked.
template <class T>
const T& Needed(const std::optional<T>& value, const std::source_location& asker = std::source_location::current()) {
    if (!value) throw std::runtime_error(fmt::format("{}:{}: no value", asker.file_name(), asker.line()));
    return *value;
}

template <class T>
T Needed(std::optional<T>&& value, const std::source_location& asker = std::source_location::current()) {
    if (!value) throw std::runtime_error(fmt::format("{}:{}: no value", asker.file_name(), asker.line()));
    return *std::move(value);
}

}  // namespace Ovyn
