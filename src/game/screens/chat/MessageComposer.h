#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Ovyn {
class Button;
class Label;
class TextInput;
}  // namespace Ovyn

namespace Ovyn::Common::Chat {

/// The writing end of both chats: an input, its counter and the send button, with the checks before a message goes.
class MessageComposer : public Object {
public:
    struct Setup {
        Ref<TextInput> Input;
        Ref<Label> Counter;
        Ref<Button> Send;
        int MaxCharacters;
        const char* BlockedPlacement;
        std::function<void()> OnSend;
    };

    explicit MessageComposer(Setup composerSetup);

    /// Empties the input and answers what it held.
    std::string TakeText();
    /// For a message that could not be sent. What the player has typed since stays.
    void PutBack(const std::string& text);

private:
    void ShowLength(const std::string& text);
    void TrySend();
    Task<> MarkBadWords();

    Setup setup;
};

}  // namespace Ovyn::Common::Chat
