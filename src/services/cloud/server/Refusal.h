#pragma once

#include <stdexcept>

namespace Ovyn::Cloud {

/// A request that is answered with an error. The client is shown its message, which never holds a secret.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Ovyn::Cloud
