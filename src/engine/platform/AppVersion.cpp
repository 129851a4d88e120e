/*
 * Gives out OVYN_VERSION as a view, without copying the text.
 */
#include "engine/platform/AppVersion.h"

namespace Ovyn {

std::string_view AppVersion() {
    return OVYN_VERSION;
}

}  // namespace Ovyn
