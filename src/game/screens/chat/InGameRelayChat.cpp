/*
 * Carries the room's chat in both directions and shows it in a panel that slides in and out. A
 * message leaves as a network call to everyone in the room, and a row appears when that call
 * arrives, so the player's own messages take the same path as the others'. OnCreate picks one of
 * two modes: in a room it prepares the view, the row pool and the composer, otherwise it leaves
 * the public chat alone. The open state and the unread count are reset together when an animation
 * ends, and scrolling and the badge depend on them.
 */
#include "game/screens/chat/InGameRelayChat.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "game/common/Callbacks.h"
#include "game/common/outreach/AnalyticsMan.h"
#include "game/common/text/ProfanityFilter.h"
#include "game/common/text/StringExtension.h"
#include "game/online/network/Network.h"
#include "game/online/network/NetworkView.h"
#include "game/online/rooms/RoomPlayersIndexing.h"
#include "game/play/room/RelayInRoomManager.h"
#include "game/profile/DataManager.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/animation/PanelAnimations.h"

namespace Ovyn::Common::Chat {
namespace {

using Relay::RelayInRoomManager;

// Joins id and country in one argument: id "u1" with country "EG" travels as "u1++Ovyn++EG", which
// ReceiveMessage splits into "u1" and "EG".
constexpr const char* kMarker = "++Ovyn++";
constexpr int kMaxCharacters = 150;
constexpr int kLongestName = 20;  // characters, as the name settings let a player type
/// What is shown at most of a message from another player; masking can lengthen a text.
constexpr int kLongestShown = 4 * kMaxCharacters;
constexpr float kScrollSeconds = 0.1f;

}  // namespace

void InGameRelayChat::Describe(Description<InGameRelayChat>& type) {
    OVYN_FIELDS(type, RootPanel, ChatBttn, UIAnimator, NewMessagesIndicator, NewMessagesCounterText, MessageInputField,
                MessageCharactersCounterText, SendBttn, MessageTemplate, MessagesParent, MessagesScroll,
                MessagesScrollbar, MaxDisplayedMessages, ChatUiItems, PublicChatRoot);
    OVYN_STATE(type, unreadMessages, chatOpened);
}

void InGameRelayChat::OnCreate() {
    RootPanel->SetActive(false);
    NewMessagesIndicator->SetActive(false);
    ChatBttn->OnClick.Subscribe(*this, &InGameRelayChat::Open);
    // chatOpened turns true when the opening animation ends, so a message arriving during it still
    // counts as unread until Settle clears the count.
    UIAnimator->OnInComplete.Subscribe(*this, [this] { Settle(true); });
    UIAnimator->OnOutComplete.Subscribe(*this, [this] { Settle(false); });
    if (Network::InRoom()) {
        SetUpRoomChat();
    } else {
        KeepOnlyPublicChat();
    }
}

// The name, slot and badge in the call are the sender's word; the room knows them for itself.
void InGameRelayChat::ReceiveMessage(const std::string& userId, int /*index*/, const std::string& /*playerName*/,
                                     int /*playerBadge*/, const std::string& message) {
    const std::vector<std::string> pieces = Split(userId, kMarker);
    const Relay::PlayerPtr sender = view->Sender();
    // A message is dropped unless the id it claims is that of the player the network names as its
    // sender. An id without the marker still passes, and the row then gets an empty country.
    if (!pool || !sender || sender->UserId != pieces[0]) return;

    // The row takes the name as written and shapes it itself.
    pool->GetObject()->SetData(sender->UserId == Network::LocalPlayer()->UserId, UDateTime::Now(),
                               Utf8::Substring(sender->NickName, 0, kLongestName), pieces.size() > 1 ? pieces[1] : "",
                               static_cast<int>(RelayInRoomManager::GetPlayerBadge(sender)),
                               Utf8::Substring(message, 0, kLongestShown), "",
                               RelayInRoomManager::Instance().ColorOfSlot(Relay::GetPlayerIndex(sender)), "", "");
    // Not awaited: the scrolling waits for the end of the frame while the unread count is updated
    // at once.
    ShowNewest();
    if (!chatOpened) ++unreadMessages;
    ShowUnread();
}

void InGameRelayChat::SendMessage() {
    if (!composer) return;
    AnalyticsMan::LogEvent("chat_send_bttn");
    const Relay::PlayerPtr self = Network::LocalPlayer();
    const PlayerData& profile = DataManager::Data();
    // The name and the order of the arguments must match the handler registered in SetUpRoomChat.
    // TakeText empties the input while the arguments are being built.
    view->Call(
        "ReceiveMessage", Relay::CallTarget::AllViaServer,
        {self->UserId + kMarker + profile.Country, Relay::GetPlayerIndex(self),
         StringExtension::FixPlayerText(profile.UserName), static_cast<int>(RelayInRoomManager::GetPlayerBadge(self)),
         ProfanityFilter::ReplaceProfanity(composer->TakeText())});
}

void InGameRelayChat::AnimateNewMessagesIndicator() {
    // Messages can arrive while the badge still pulses. Stopping the old tween and going back to
    // scale 1 keeps pulses from piling up or starting from a half-grown badge.
    Tween::StopAll(*NewMessagesIndicator);
    NewMessagesIndicator->SetLocalScale(Vec3(1));
    Tween::ScaleTo(*NewMessagesIndicator, Vec3(1.2f), 0.35f).Eased(Ease::InOutBack).Looped(10, LoopKind::Yoyo);
}

void InGameRelayChat::SetUpRoomChat() {
    view = Node().Get<NetworkView>();
    view->Receive("ReceiveMessage", CallFrom::Anyone, *this, &InGameRelayChat::ReceiveMessage);
    pool.emplace(MessageTemplate, MaxDisplayedMessages, MaxDisplayedMessages, MessagesParent);
    // New rows go after the older ones, so the newest is at the end that ShowNewest scrolls to.
    pool->NewObjectsAsFirstSibling = false;
    composer.emplace(MessageComposer::Setup{MessageInputField, MessageCharactersCounterText, SendBttn, kMaxCharacters,
                                            "relay_chat_blocked_user", [this] { SendMessage(); }});
}

// The pool and the composer stay unset in this mode, which is why Open and SendMessage test for
// them.
void InGameRelayChat::KeepOnlyPublicChat() {
    for (const Ref<SceneObject>& item : ChatUiItems) {
        if (item) item->Destroy();
    }
    PublicChatRoot->SetActive(true);
    SetEnabled(false);
}

// The animation keeps the back gate closed while it plays.
void InGameRelayChat::Open() {
    // Taps during an animation or on an open chat are ignored, so one opening registers one back
    // entry. That entry starts the closing animation, whose end runs Settle(false).
    if (UIAnimator->IsPlaying() || chatOpened) return;
    RootPanel->SetActive(true);
    UIAnimator->In();
    BackManager::RegisterBack(TiedTo(*this, [this] { UIAnimator->Out(); }));
    if (pool) ShowNewest();
    AnalyticsMan::LogEvent("chat_open_bttn");
}

void InGameRelayChat::Settle(bool opened) {
    chatOpened = opened;
    unreadMessages = 0;
    ShowUnread();
    RootPanel->SetActive(opened);
}

// The counter label is optional, the indicator is not. With messages unread, each call restarts
// the pulse.
void InGameRelayChat::ShowUnread() {
    if (NewMessagesCounterText) NewMessagesCounterText->SetText(std::to_string(unreadMessages));
    NewMessagesIndicator->SetActive(unreadMessages > 0);
    if (unreadMessages > 0) AnimateNewMessagesIndicator();
}

Task<> InGameRelayChat::ShowNewest() {
    co_await EndOfFrame();  // by when the new row has its height
    Scrollbar* bar = MessagesScrollbar;
    Tween::StopAll(*bar);
    // Read after the wait, so it reflects the state at the end of the frame. A panel that is not
    // fully open jumps to the newest row; an open one glides there in 0.1 s.
    if (!chatOpened) co_return MessagesScroll->SetVerticalPosition(0);
    Tween::To(*bar, std::bind_front(&Scrollbar::Value, bar), std::bind_front(&Scrollbar::SetValue, bar), 0.0f,
              kScrollSeconds)
        .Eased(Ease::OutCubic);
}

}  // namespace Ovyn::Common::Chat
