#pragma once

#include <optional>
#include <vector>

#include "game/screens/chat/ChatUIItem.h"
#include "game/screens/chat/MessageComposer.h"

namespace Ovyn {
class NetworkView;
class Scrollbar;
class ScrollView;
}  // namespace Ovyn

namespace Ovyn::Common::UI::Animation {
class UIAnimGroup;
}

namespace Ovyn::Common::Chat {

/// The play scene's chat panel. In a room it carries messages that only the room reads and nobody stores; offline it
/// holds the public chat alone. Needs a NetworkView with a scene id on the same object.
class InGameRelayChat : public Component {
public:
    Ref<SceneObject> RootPanel;
    Ref<Button> ChatBttn;
    Ref<UI::Animation::UIAnimGroup> UIAnimator;
    Ref<SceneObject> NewMessagesIndicator;
    Ref<Label> NewMessagesCounterText;

    Ref<TextInput> MessageInputField;
    Ref<Label> MessageCharactersCounterText;
    Ref<Button> SendBttn;
    Ref<SceneObject> MessageTemplate;
    Ref<SceneObject> MessagesParent;
    Ref<ScrollView> MessagesScroll;
    Ref<Scrollbar> MessagesScrollbar;
    int MaxDisplayedMessages = 30;

    /// What only a room needs: the tabs, and the room's page.
    std::vector<Ref<SceneObject>> ChatUiItems;
    Ref<SceneObject> PublicChatRoot;

    static void Describe(Description<InGameRelayChat>& type);

    /// `userId` is the sender's id, a marker and a country code. The name, slot and badge shown are those that the
    /// room holds for the sender, whatever the call says.
    void ReceiveMessage(const std::string& userId, int index, const std::string& playerName, int playerBadge,
                        const std::string& message);
    void SendMessage();
    void AnimateNewMessagesIndicator();

private:
    void OnCreate() override;

    void SetUpRoomChat();
    void KeepOnlyPublicChat();
    void Open();
    void Settle(bool opened);
    void ShowUnread();
    Task<> ShowNewest();

    Ref<NetworkView> view;
    std::optional<ObjectPooler<ChatUIItem>> pool;
    std::optional<MessageComposer> composer;
    int unreadMessages = 0;
    bool chatOpened = false;
};

}  // namespace Ovyn::Common::Chat
