#pragma once

#include <string_view>

namespace Ovyn {

/// The project's version, such as "1.0.0".
std::string_view AppVersion();

}  // namespace Ovyn
