#pragma once

#include <string>

namespace Ovyn {

/// The calls that led to the function which asks, innermost first and without that function. Each is given as
/// "program+offset", which addr2line turns into a name.
std::string StackOfCaller();

}  // namespace Ovyn
