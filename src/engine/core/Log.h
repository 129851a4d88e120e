#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

/// The engine log. Any thread may write to it.
namespace Ovyn::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view message)>;

void Write(Level level, std::string_view message);
/// Sends the lines to `sink` in place of standard error (none restores that), and answers the sink it replaces.
Sink SetSink(Sink sink);

template <class... Values>
void Info(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(values...)));
}

template <class... Values>
void Warning(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(values...)));
}

template <class... Values>
void Error(fmt::format_string<Values...> format, Values&&... values) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(values...)));
}

}  // namespace Ovyn::Log
