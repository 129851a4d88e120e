#pragma once

namespace Ovyn {

/// What is played; None is free roam. The numbers travel in a room's properties.
enum class GameMods { None, King, Racing };

}  // namespace Ovyn
