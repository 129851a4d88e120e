/*
 * Supplies the lifetime templates with readable type names and a test for teardown.
 */
#include "game/common/SoleInstance.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/scene/World.h"

namespace Ovyn::Common {

std::string FullNameOf(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; when it fails it gives null, and the raw
    // name is returned.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

bool IsApplicationQuitting() {
    return !World::Exists() || World::Current().IsEnding();
}

}  // namespace Ovyn::Common
