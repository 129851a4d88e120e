#include "engine/platform/MessageBox.h"

#include <SDL.h>

#include <clocale>
#include <vector>

#include "engine/core/Log.h"

namespace Ovyn::MessageBox {

int Ask(std::string_view title, std::string_view message, std::span<const std::string> buttons) {
    std::vector<SDL_MessageBoxButtonData> choices;
    for (int index = 0; index < std::ssize(buttons); ++index) {
        const Uint32 flags = index == 0 ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
        choices.push_back({flags, index, buttons[index].c_str()});
    }
    const std::string titleText(title);
    const std::string messageText(message);
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_ERROR | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                 .window = nullptr,
                                 .title = titleText.c_str(),
                                 .message = messageText.c_str(),
                                 .numbuttons = static_cast<int>(choices.size()),
                                 .buttons = choices.data(),
                                 .colorScheme = nullptr};
    // The system draws the texts with the fonts of the character set that the locale names: in a UTF-8 one they
    // have Arabic letters, in the game's own they do not.
    const std::string locale = std::setlocale(LC_CTYPE, nullptr);
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "");
    int chosen = -1;
    const bool isShown = SDL_ShowMessageBox(&box, &chosen) == 0;
    std::setlocale(LC_CTYPE, locale.c_str());
    if (!isShown) {
        Log::Warning("[MessageBox] No window can be shown: {}", SDL_GetError());
        return -1;
    }
    return chosen;
}

}  // namespace Ovyn::MessageBox
