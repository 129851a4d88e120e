/*
 * Fills and runs one pooled chat row. SetData writes a message into the row and turns it to the
 * left or right side; after that the row looks after itself, refreshing its age text on a timer
 * and switching between the message, the report question and the thanks. Because rows are reused,
 * every value that belongs to a message has to be set again in SetData or cleared when the row
 * leaves the list.
 */
#include "game/screens/chat/ChatUIItem.h"

#include "engine/text/Shaping.h"
#include "engine/ui/Button.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "game/common/text/LanguageSelector.h"
#include "game/common/text/LocalizedString.h"
#include "game/common/text/ProfanityFilter.h"
#include "game/common/text/StringExtension.h"
#include "game/common/values/CountryFlags.h"
#include "game/profile/setup/GameResources.h"
#include "game/screens/chat/CloudChatManager.h"
#include "game/screens/chat/CloudChatUi.h"
#include "game/widgets/controls/SmallWidgets.h"

namespace Ovyn::Common::Chat {
namespace {

using Cloud::Social::CloudChatManager;

// In seconds.
constexpr float kFirstTimeUpdate = 2;
constexpr float kTimeUpdatePeriod = 60;
constexpr float kThankYouTime = 3;

}  // namespace

// The masking is decided when the text is asked for, from CanBlock at that moment.
std::string ReadableText(const std::string& text) {
    // The filter drops diacritics, so a clean text is left alone.
    const bool isMasked = !CloudChatManager::CanBlock && ProfanityFilter::ContainsProfanity(text);
    return isMasked ? ProfanityFilter::ReplaceProfanity(text) : text;
}

void ChatUIItem::Describe(Description<ChatUIItem>& type) {
    type.Base<PoolObjectBase>();
    OVYN_FIELDS(type, BackgroundImg, BackgroundGradient, BackgroundRect, LayoutGroup, SenderNameTxt, PlayerFlagImg,
                PlayerImageHolder, PlayerImage, MsgTxt, MsgTimeTxt, ReportHolder, ThankYouHolder, AreYouSureHolder,
                ReportBttn, YesBttn, CancelBttn, AdminBlockBttn, AdminDeleteBttn);
    OVYN_STATE(type, MessageId, lastLocalState);
}

void ChatUIItem::SetData(bool isLocal, DateTime timeSent, const std::string& senderName, const std::string& senderFlag,
                         int playerBadge, const std::string& msgText, const std::string& msgId,
                         const Color& senderNameColor, const std::string& sender, const std::string& path) {
    // Comes first because it also stops a hide still pending from an earlier report, which would
    // otherwise take the new message off the screen.
    ShowPage(Page::Message);
    MessageId = msgId;
    SenderNameTxt->Color = isLocal ? LocalSenderTextColor : senderNameColor;
    OneLineText::Show(*SenderNameTxt, isLocal ? LocalizedString("أنت", "You").GetValue() : senderName);
    SetActive(PlayerFlagImg, !isLocal);
    if (!isLocal) PlayerFlagImg->Sprite = CountryFlags::GetFlag(senderFlag);
    MsgTxt->SetText(ReadableText(Shaping::Drawable(msgText, Font::Sans())));
    // Must be set before UpdateTime, which computes the age from it.
    timeReceived = timeSent;
    UpdateTime();
    ShowBadge(playerBadge);
    SetAsLocalMsg(isLocal);
    senderId = sender;
    messagePath = path;
}

void ChatUIItem::SetAsLocalMsg(bool isLocalMsg) {
    BackgroundGradient->SetEnabled(!isLocalMsg);
    SetActive(ReportBttn, !isLocalMsg);
    // A negative x scale mirrors the bubble's picture, so one sprite serves both sides.
    BackgroundImg->Node().SetLocalScale({isLocalMsg ? -1 : 1, 1, 1});
    BackgroundImg->Color = isLocalMsg ? LocalMessagesColor : OthersMessagesColor;
    LayoutGroup->Alignment = isLocalMsg ? ChildAlignment::TopRight : ChildAlignment::TopLeft;
    SenderNameTxt->Alignment = MsgTxt->Alignment = isLocalMsg ? TextAlignment::Right : TextAlignment::Left;
    // The row is mirrored in Arabic, whose lines start at the right on either side of the list.
    if (LanguageSelector::IsArabic()) MsgTxt->Alignment = TextAlignment::Left;
    MsgTimeTxt->Alignment = isLocalMsg ? TextAlignment::Left : TextAlignment::Right;

    // Read before the row is first turned: a row filled while its chat is closed is not created yet.
    Frame* name = SenderNameTxt->Node().Get<Frame>();
    // The flag-side inset is zeroed for own rows below, so its first value has to be remembered.
    // For example, a left inset of 40 moves to the right when the row turns and becomes 0 there;
    // when the row turns back, the left one is set to 40 again.
    if (name && !nameBesideFlag) nameBesideFlag = name->Inset.Left;
    // Flipping is a toggle, so it runs only when the side changes: two own messages in a row flip
    // the frames once, and a second flip would undo the first.
    if (std::exchange(lastLocalState, isLocalMsg) != isLocalMsg) {
        // Inactive frames are included so that the hidden report pages turn along with the
        // message.
        for (Frame* frame : BackgroundRect->Node().GetAllInChildren<Frame>(Inactive::Include)) {
            frame->FlipHorizontally();
        }
        std::swap(MsgTxt->Margin.Left, MsgTxt->Margin.Right);
    }
    // The player's own rows have no flag, so their name lines up with the text below it.
    if (name) (isLocalMsg ? name->Inset.Right : name->Inset.Left) = isLocalMsg ? 0 : *nameBesideFlag;
}

void ChatUIItem::UpdateTime() {
    MsgTimeTxt->SetText(StringExtension::TimeAgo(timeReceived, LanguageSelector::IsArabic()));
}

// The handlers are bound once per row and read senderId and messagePath at the click, so they act
// on the message the row holds then.
void ChatUIItem::OnCreate() {
    ReportBttn->OnClick.Subscribe(*this, [this] { ShowPage(Page::AreYouSure); });
    CancelBttn->OnClick.Subscribe(*this, [this] { ShowPage(Page::Message); });
    YesBttn->OnClick.Subscribe(*this, &ChatUIItem::Report);
    BindAdminButton(AdminBlockBttn, "Admin Block", [this] { CloudChatManager::BlockUser(senderId, messagePath); });
    BindAdminButton(AdminDeleteBttn, "Admin Delete", [this] { CloudChatManager::DeleteMessage(messagePath); });
}

// The clock lives only while the row is enabled.
void ChatUIItem::OnEnable() {
    clock = Every(*this, kFirstTimeUpdate, kTimeUpdatePeriod, [this] { UpdateTime(); });
}

void ChatUIItem::OnDisable() {
    clock.Stop();
    // Closing the chat disables its rows too. They keep their messages then, and a reported one still goes.
    const bool isInList = Node().IsActiveSelf();
    // A row that left the list goes back to the message page for its next use. A row that is
    // merely hidden with its chat does so too, unless its thanks are showing: ShowPage would stop
    // the pending hide, and the reported message would stay.
    if (!isInList || !pendingHide.IsRunning()) ShowPage(Page::Message);
    // The ids are cleared so that a free row cannot report, block or delete by its old message.
    if (!isInList) MessageId = senderId = messagePath = "";
}

// A template may lack the button, hence the null check. The action runs before the row is hidden,
// because hiding leads to OnDisable, which empties the very ids the action needs.
void ChatUIItem::BindAdminButton(Button* button, const char* logLine, std::function<void()> action) {
    if (!button) return;
    button->Node().SetActive(CloudChatManager::CanBlock);
    button->OnClick.Subscribe(*this, [=, this] {
        Log::Info("{}", logLine);
        action();
        Node().SetActive(false);
    });
}

void ChatUIItem::ShowPage(Page page) {
    pendingHide.Stop();
    SetActive(BackgroundRect, page == Page::Message);
    SetActive(ReportHolder, page != Page::Message);
    SetActive(AreYouSureHolder, page == Page::AreYouSure);
    SetActive(ThankYouHolder, page == Page::ThankYou);
}

// kNoBadge is -1, for which BadgeImage gives null, so the holder is hidden. The default picture is
// then put in the image, but the holder's state depends on the badge's own picture alone.
void ChatUIItem::ShowBadge(int badge) {
    const auto resources = GameResources::Instance();
    const auto picture = GameResources::BadgeImage(static_cast<Badges>(badge));
    PlayerImage->Sprite = picture || !resources ? picture : resources->DefaultPlayerBadge;
    SetActive(PlayerImageHolder, picture != nullptr);
}

void ChatUIItem::Report() {
    // Has to come before pendingHide is assigned, since ShowPage stops whatever hide is pending.
    ShowPage(Page::ThankYou);
    // The list is shared by the chat screen, which skips these ids when messages are replayed.
    if (!MessageId.empty()) Cloud::Social::CloudChatUi::HiddenMessages.push_back(MessageId);
    pendingHide = After(*this, kThankYouTime, [this] { Node().SetActive(false); });
}

}  // namespace Ovyn::Common::Chat
