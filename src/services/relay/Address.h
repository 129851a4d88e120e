#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ovyn::Relay {

/// The port of a server that was given none, and of the one that the game hosts itself.
constexpr std::uint16_t kDefaultPort = 24816;

struct Address {
    std::string Host = "127.0.0.1";
    std::uint16_t Port = kDefaultPort;

    /// Reads "host:port" or "host".
    static std::optional<Address> Parse(std::string_view text);
    std::string ToString() const;
};

}  // namespace Ovyn::Relay
