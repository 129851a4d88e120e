#pragma once

#include <string>
#include <string_view>

namespace Ovyn::Cloud {

/// That many bytes from the system's secure generator, as hex digits.
std::string RandomHex(int bytes);
/// A token is long and random, so one plain hash hides it.
std::string HashToken(std::string_view token);
/// Slow on purpose.
std::string HashPassword(std::string_view password, std::string_view salt);
/// Takes as long wherever the two differ.
bool HashesMatch(std::string_view a, std::string_view b);

}  // namespace Ovyn::Cloud
