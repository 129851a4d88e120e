#pragma once

#include <optional>
#include <vector>

#include "game/common/Callbacks.h"
#include "game/screens/chat/ChatMessage.h"
#include "game/screens/chat/ChatUIItem.h"
#include "game/screens/chat/MessageComposer.h"

namespace Ovyn {

class ScrollView;

/// A button that opens the public chat and previews its latest message.
class ChatBttn : public Component {
public:
    Ref<Button> OpenChatBttn;
    Ref<Label> OuterSenderNameTxt;
    Ref<Label> OuterMessageTxt;
    Ref<SceneObject> NewMessagesIndicator;

    static void Describe(Description<ChatBttn>& type);

    void Preview(const Cloud::Social::ChatMessage& message) const;

private:
    void OnStart() override;
};

namespace Cloud::Social {

/// A screen of the public chat.
class CloudChatUi : public Component {
public:
    /// The ids of the messages reported on this device in this run.
    static inline std::vector<std::string> HiddenMessages;

    std::string MessagesDbPath = "Public-Chat/Messages/";
    int MaxDisplayedMessages = 20;
    int MaxMessageCharacters = 150;

    /// Shown while the chat is open. None where the chat lies in somebody else's panel.
    Ref<SceneObject> Root;
    Ref<ScrollView> MessagesScroll;
    Ref<SceneObject> MessagesParent;
    Ref<SceneObject> MessageTemplate;
    Ref<TextInput> MessageInput;
    Ref<Label> MessageCharactersCounterText;
    Ref<Button> SendMessageBttn;
    std::vector<Ref<ChatBttn>> OuterBttns;

    VoidCallback OnOpen;
    VoidCallback OnClose;

    static void Describe(Description<CloudChatUi>& type);

    void AddChatMessage(const ChatMessage& msg);
    void ScrollToBottom();

private:
    void OnStart() override;

    void Open();
    void Close();
    void Send();
    Task<> GlideToBottom();

    std::optional<Common::ObjectPooler<Common::Chat::ChatUIItem>> pool;
    std::optional<Common::Chat::MessageComposer> composer;
    Task<> scrolling;
};

}  // namespace Cloud::Social
}  // namespace Ovyn
