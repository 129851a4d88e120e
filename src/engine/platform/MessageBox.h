#pragma once

#include <span>
#include <string>
#include <string_view>

/// A window of the system's own, for what must be said before or without the game's window: a player who started the
/// game from a launcher has no console to read.
namespace Ovyn::MessageBox {

/// Shows the message with one button for each label, the first the default, and waits for the player's choice.
/// Answers the index of the button chosen, or -1 when no window can be shown or it was closed without a choice.
int Ask(std::string_view title, std::string_view message, std::span<const std::string> buttons);

/// Whether the window lays out right-to-left text itself, as the desktop's own dialogs do. Otherwise its letters are
/// drawn one after the other, from left to right, and Arabic must come shaped; they are then drawn with the system's
/// 12-point fixed fonts, which may have no Arabic letters at all.
bool LaysOutText();

}  // namespace Ovyn::MessageBox
