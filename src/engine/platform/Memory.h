#pragma once

namespace Ovyn::Memory {

/// Hands memory that is free again back to the system. It takes milliseconds: for the end of a load.
void Trim();

}  // namespace Ovyn::Memory
