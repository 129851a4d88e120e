#pragma once

#include <vector>

#include "engine/ui/Widgets.h"

namespace Ovyn {

/// The widgets of the screen that a player can see, in drawing order.
std::vector<Widget> VisibleWidgets();

/// Fails the line over every visible label that lacks a glyph, spills out of its rectangle, shows an unfilled
/// placeholder or holds Arabic that was never shaped.
void CheckLabels();

}  // namespace Ovyn
