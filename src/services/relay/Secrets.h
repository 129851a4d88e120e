#pragma once

#include <string>
#include <string_view>

namespace Ovyn::Relay {

/// Sixteen bytes from the system's secure generator.
std::string NewSecret();

/// The public id of whoever knows `secret`.
std::string UserIdOf(std::string_view secret);

/// Guards a private room. Holds only a salted hash of the PIN.
class PinLock {
public:
    explicit PinLock(std::string_view pin);

    bool Admits(std::string_view pin) const;

private:
    std::string salt;
    std::string hash;
};

}  // namespace Ovyn::Relay
