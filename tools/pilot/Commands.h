#pragma once

#include <span>
#include <string_view>

namespace Ovyn {

class Pilot;
class Words;

struct Command {
    std::string_view Name;
    void (*Run)(Pilot& pilot, Words& arguments);
};

/// Waiting, checking and arranging.
std::span<const Command> ScriptCommands();
/// Fingers, keys and the widgets on the screen.
std::span<const Command> WidgetCommands();
/// Random play.
std::span<const Command> MonkeyCommands();

}  // namespace Ovyn
