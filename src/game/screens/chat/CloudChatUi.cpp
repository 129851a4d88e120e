#include "game/screens/chat/CloudChatUi.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "game/common/text/ProfanityFilter.h"
#include "game/common/text/StringExtension.h"
#include "game/online/ads/AdsHelper.h"
#include "game/profile/DataManager.h"
#include "game/screens/chat/CloudChatManager.h"
#include "game/widgets/BackManager.h"

namespace Ovyn {

void ChatBttn::Describe(Description<ChatBttn>& type) {
    OVYN_FIELDS(type, OpenChatBttn, OuterSenderNameTxt, OuterMessageTxt, NewMessagesIndicator);
}

namespace {

constexpr std::string_view kCut = "\u2026";

/// Shows as much of a player's text as fits on the label's one line, from where the text begins to be read. What
/// is left out is marked at its end, so an Arabic message keeps its right end and an English one its left.
void ShowStartOf(Label& label, std::string_view written) {
    std::u32string letters = Utf8::Decode(written);
    std::ranges::replace(letters, U'\n', U' ');
    label.SetText(StringExtension::FixPlayerText(Utf8::Encode(letters)));
    const SceneObject* box = label.Node().Parent();
    const Frame* frame = box ? box->Get<Frame>() : nullptr;
    const float room = frame ? frame->Extent().x : 0;
    if (room <= 0 || label.PreferredWidth() <= room) return;

    // The longest start that fits, cut before the spaces at its end.
    const auto shortened = [&](size_t count) {
        std::u32string start = letters.substr(0, count);
        while (!start.empty() && start.back() == U' ') start.pop_back();
        return StringExtension::FixPlayerText(Utf8::Encode(start) + std::string(kCut));
    };
    size_t fits = 0;
    size_t fails = letters.size();
    while (fails - fits > 1) {
        const size_t count = (fits + fails) / 2;
        label.SetText(shortened(count));
        (label.PreferredWidth() <= room ? fits : fails) = count;
    }
    label.SetText(shortened(fits));
}

}  // namespace

void ChatBttn::Preview(const Cloud::Social::ChatMessage& message) const {
    if (OuterSenderNameTxt) ShowStartOf(*OuterSenderNameTxt, message.SenderName);
    if (OuterMessageTxt) ShowStartOf(*OuterMessageTxt, Common::Chat::ReadableText(message.Message));
}

void ChatBttn::OnStart() {
    if (!NewMessagesIndicator) return;
    NewMessagesIndicator->SetLocalScale(Vec3(1));
    Tween::ScaleTo(*NewMessagesIndicator, Vec3(1.35f), 0.35f)
        .Eased(Ease::InOutBack)
        .Looped(Tween::kForever, LoopKind::Yoyo);
}

namespace Cloud::Social {
namespace {

constexpr Color kSenderNameColor{0.87f, 0.87f, 0.87f};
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
    pool.emplace(MessageTemplate, MaxDisplayedMessages, MaxDisplayedMessages, MessagesParent);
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
    if (std::ranges::find(HiddenMessages, msg.Id()) != HiddenMessages.end()) return;
    pool->GetObject()->SetData(msg.SenderUserId == DataManager::Data().UserId, msg.TimeSent,
                               StringExtension::FixPlayerText(msg.SenderName), msg.SenderFlag,
                               Common::Chat::ChatUIItem::kNoBadge, msg.Message, msg.Id(), kSenderNameColor,
                               msg.SenderUserId, msg.MessagePath);
    for (const Ref<ChatBttn>& outer : OuterBttns) {
        if (outer) outer->Preview(msg);
    }
    if (MessagesScroll->VerticalPosition() < kAtBottom) ScrollToBottom();
}

void CloudChatUi::ScrollToBottom() {
    if (!scrolling.IsRunning()) scrolling = GlideToBottom();
}

void CloudChatUi::Open() {
    Root->SetActive(true);
    ScrollToBottom();
    if (OnOpen) OnOpen();
    BackManager::RegisterBack(TiedTo(*this, [this] { Close(); }));
}

void CloudChatUi::Close() {
    Root->SetActive(false);
    if (OnClose) OnClose();
    Ads::AdsHelper::ShowInterstitial("chat", false, "chat_back");
}

void CloudChatUi::Send() {
    const PlayerData& player = DataManager::Data();
    const std::string text = composer->TakeText();
    const ChatMessage message{player.UserId, player.UserName, player.Country, ProfanityFilter::ReplaceProfanity(text),
                              Common::UDateTime::Now()};
    const VoidCallback putBack = TiedTo(*this, [this, text] { composer->PutBack(text); });
    if (!CloudChatManager::SendMessage(MessagesDbPath, message, putBack)) {
        Log::Error("[CloudChatUi]: The chat has not been started.");
        putBack();
    }
    ScrollToBottom();
}

Task<> CloudChatUi::GlideToBottom() {
    for (int frame = 0; frame < kFramesToLayOut; ++frame) co_await EndOfFrame();
    ScrollView* scroll = MessagesScroll;
    Tween::To(*scroll, std::bind_front(&ScrollView::VerticalPosition, scroll),
              std::bind_front(&ScrollView::SetVerticalPosition, scroll), 0.0f, kScrollSeconds);
}

}  // namespace Cloud::Social
}  // namespace Ovyn
