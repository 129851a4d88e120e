/*
 * Shows the public chat and sends what the player types. CloudChatManager delivers kept and new
 * messages to AddChatMessage, which fills a pooled row, updates the previews on the outer buttons
 * and follows the list's end if the reader is there. Messages arrive from the start, whether or
 * not the chat is open. Sent text goes through the composer and returns to it if the message
 * cannot be delivered.
 */
#include "game/screens/chat/CloudChatUi.h"

#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "game/common/text/ProfanityFilter.h"
#include "game/common/text/StringExtension.h"
#include "game/online/ads/AdsHelper.h"
#include "game/profile/DataManager.h"
#include "game/screens/chat/CloudChatManager.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/controls/SmallWidgets.h"

namespace Ovyn {

void ChatBttn::Describe(Description<ChatBttn>& type) {
    OVYN_FIELDS(type, OpenChatBttn, OuterSenderNameTxt, OuterMessageTxt, NewMessagesIndicator);
}

// Uses the same masking as the rows, so a preview shows no more than the open chat would. Either
// label may be absent.
void ChatBttn::Preview(const Cloud::Social::ChatMessage& message) const {
    if (OuterSenderNameTxt) OneLineText::Show(*OuterSenderNameTxt, message.SenderName);
    if (OuterMessageTxt) OneLineText::Show(*OuterMessageTxt, Common::Chat::ReadableText(message.Message));
}

void ChatBttn::OnStart() {
    if (!NewMessagesIndicator) return;
    // The scale is reset first so that the endless pulse runs between 1 and 1.35, whatever the
    // scene had set.
    NewMessagesIndicator->SetLocalScale(Vec3(1));
    Tween::ScaleTo(*NewMessagesIndicator, Vec3(1.35f), 0.35f)
        .Eased(Ease::InOutBack)
        .Looped(Tween::kForever, LoopKind::Yoyo);
}

namespace Cloud::Social {
namespace {

constexpr Color kSenderNameColor{0.87f, 0.87f, 0.87f};
// Position 0 is the bottom, as the glide below ends there.
constexpr float kAtBottom = 0.03f;  // of the way up the list
constexpr int kFramesToLayOut = 3;
constexpr float kScrollSeconds = 0.3f;

}  // namespace

void CloudChatUi::Describe(Description<CloudChatUi>& type) {
    OVYN_FIELDS(type, MessagesDbPath, MaxDisplayedMessages, MaxMessageCharacters, Root, MessagesScroll, MessagesParent,
                MessageTemplate, MessageInput, MessageCharactersCounterText, SendMessageBttn, OuterBttns);
    OVYN_STATE(type, HiddenMessages);
}

void CloudChatUi::OnStart() {
    // The pool and the composer are made before StartChat, which may deliver kept messages before
    // it returns; without a pool AddChatMessage would drop them.
    pool.emplace(MessageTemplate, MaxDisplayedMessages, MaxDisplayedMessages, MessagesParent);
    // New rows go to the end of the list, where the scrolling leads.
    pool->NewObjectsAsFirstSibling = false;
    composer.emplace(Common::Chat::MessageComposer::Setup{MessageInput, MessageCharactersCounterText, SendMessageBttn,
                                                          MaxMessageCharacters, "public_chat_blocked_user",
                                                          [this] { Send(); }});
    for (const Ref<ChatBttn>& outer : OuterBttns) {
        if (Root && outer && outer->OpenChatBttn) outer->OpenChatBttn->OnClick.Subscribe(*this, &CloudChatUi::Open);
    }
    SetActive(Root, false);
    CloudChatManager::StartChat(MessagesDbPath, *this, [this](const ChatMessage& message) { AddChatMessage(message); });
}

void CloudChatUi::AddChatMessage(const ChatMessage& msg) {
    // An id joins sender and time, so sender "u7" at 1000 is "u7_1000". Reported messages stay out
    // even when the manager replays them to a newly made screen.
    if (!pool || std::ranges::find(HiddenMessages, msg.Id()) != HiddenMessages.end()) return;
    pool->GetObject()->SetData(msg.SenderUserId == DataManager::Data().UserId, msg.TimeSent, msg.SenderName,
                               msg.SenderFlag, Common::Chat::ChatUIItem::kNoBadge, msg.Message, msg.Id(),
                               kSenderNameColor, msg.SenderUserId, msg.MessagePath);
    for (const Ref<ChatBttn>& outer : OuterBttns) {
        if (outer) outer->Preview(msg);
    }
    // At 0.02 the list follows the new message; at 0.5 the player is reading older ones and is
    // left there.
    if (MessagesScroll->VerticalPosition() < kAtBottom) ScrollToBottom();
}

void CloudChatUi::ScrollToBottom() {
    // A burst of messages, such as the replay, shares one waiting glide instead of starting one
    // for each row.
    if (!scrolling.IsRunning()) scrolling = GlideToBottom();
}

void CloudChatUi::Open() {
    Root->SetActive(true);
    ScrollToBottom();
    // Registered first, so that what the opening hook shows lies above the chat.
    BackManager::RegisterBack(TiedTo(*this, [this] { Close(); }));
    if (OnOpen) OnOpen();
}

// The chat is hidden and its hook has run before the ad is asked for.
void CloudChatUi::Close() {
    Root->SetActive(false);
    if (OnClose) OnClose();
    Ads::AdsHelper::ShowInterstitial("chat", false, "chat_back");
}

void CloudChatUi::Send() {
    if (!composer) return;
    const PlayerData& player = DataManager::Data();
    const std::string text = composer->TakeText();
    // The text is masked before it is sent, so the database gets the masked form, while putBack
    // returns what was typed.
    const ChatMessage message{player.UserId, player.UserName, player.Country, ProfanityFilter::ReplaceProfanity(text),
                              Common::UDateTime::Now()};
    const VoidCallback putBack = TiedTo(*this, [this, text] { composer->PutBack(text); });
    // SendMessage does not call putBack when it returns false, so it is called here; a later
    // refusal by the server calls it through the callback.
    if (!CloudChatManager::SendMessage(MessagesDbPath, message, putBack)) {
        Log::Error("[CloudChatUi]: The chat has not been started.");
        putBack();
    }
    ScrollToBottom();
}

Task<> CloudChatUi::GlideToBottom() {
    // The new row has to be laid out before the scroll range includes it, so the tween starts a
    // few frames later.
    for (int frame = 0; frame < kFramesToLayOut; ++frame) co_await EndOfFrame();
    ScrollView* scroll = MessagesScroll;
    Tween::To(*scroll, std::bind_front(&ScrollView::VerticalPosition, scroll),
              std::bind_front(&ScrollView::SetVerticalPosition, scroll), 0.0f, kScrollSeconds);
}

}  // namespace Cloud::Social
}  // namespace Ovyn
