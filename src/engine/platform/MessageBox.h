#pragma once

#include <span>
#include <string>
#include <string_view>

/// A window of the system's own, for what must be said before or without the game's window: a player who started the
/// game from a launcher has no console to read. The system draws its texts as they come, with fonts of its choosing
/// that may have no Arabic letters; the game draws its own notices, and leaves this for when its fonts are missing.
namespace Ovyn::MessageBox {

/// Shows the message with one button for each label, the first the default, and waits for the player's choice.
/// Answers the index of the button chosen, or -1 when no window can be shown or it was closed without a choice.
int Ask(std::string_view title, std::string_view message, std::span<const std::string> buttons);

}  // namespace Ovyn::MessageBox
