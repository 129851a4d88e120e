/*
 * Converts an Address to and from text, keeping the default port where the text names none.
 */
#include "services/relay/Address.h"

#include <charconv>

namespace Ovyn::Relay {

std::optional<Address> Address::Parse(std::string_view text) {
    const std::size_t colon = text.find(':');
    Address address{.Host = std::string(text.substr(0, colon))};
    if (address.Host.empty()) return std::nullopt;
    if (colon == std::string_view::npos) return address;

    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data() + colon + 1, last, address.Port);
    // Refuses "host:", "host:80x" and "host:70000", the last because it overflows 16 bits.
    if (error != std::errc{} || end != last) return std::nullopt;
    return address;
}

std::string Address::ToString() const {
    return Host + ':' + std::to_string(Port);
}

}  // namespace Ovyn::Relay
