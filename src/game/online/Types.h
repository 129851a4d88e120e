#pragma once

namespace Ovyn {

/// Makes the components of this library known by name, to content and to the pilot.
void RegisterOnlineTypes();

}  // namespace Ovyn
