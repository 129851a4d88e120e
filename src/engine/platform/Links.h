#pragma once

#include <functional>
#include <string>

/// Opens addresses outside the game.
namespace Ovyn::Links {

/// Hands an http, https or market address to the system's browser or store. False when the address is of another
/// kind or nothing on the device takes it. Without a visible window the address is only logged.
bool Open(const std::string& address);

/// Puts `opener` in the place of the system; an empty one gives the place back.
void SetOpener(std::function<bool(const std::string& address)> opener);

}  // namespace Ovyn::Links
