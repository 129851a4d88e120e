#pragma once

#include <string>

/// The system's clipboard; without a window, one that lives inside the process.
namespace Ovyn::Clipboard {

std::string Text();
void SetText(const std::string& text);

}  // namespace Ovyn::Clipboard
