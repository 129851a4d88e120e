#pragma once

namespace Ovyn {

void RegisterTrafficTypes();

}  // namespace Ovyn
