/*
 * Runs the public chat screen against the cloud test service. Messages reach it either as records
 * stored under the messages path, which arrive after a wait, or through Receive, which hands them
 * straight to the screen. The tests then read the rows back as texts. Much of what they check
 * follows from rows being reused: a new message can take over the row of an old one, together with
 * whatever that row was doing.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/profile/DataManager.h"
#include "game/screens/chat/CloudChatManager.h"
#include "game/screens/chat/CloudChatUi.h"
#include "game/widgets/controls/SmallWidgets.h"
#include "support/CloudGameTest.h"
#include "support/CloudSupport.h"
#include "support/Needed.h"

namespace Ovyn::Cloud::Social {
namespace {

using Common::Chat::ChatUIItem;
using testing::ElementsAre;

class PublicChatTest : public CloudGameTest {
protected:
    void SetUp() override {
        Instantiate("Screens/Overlays");
        GoOnline();
    }

    /// A new screen, as each visit to the menu makes, opened.
    void OpenScreen() {
        MakeScreen();
        Open();
    }

    void MakeScreen() {
        if (chat) chat->Node().Parent()->Destroy();
        chat = Build(R"({"Canvas": {}, "children": {"Chat": {"use": "Chat/Screen",
                         "children": {"Chat-Bttn": {"Button": {}, "ChatBttn": {"OpenChatBttn": "."}}}}}})")
                   .GetInChildren<CloudChatUi>();
        RunFrames(2);
    }

    void Open() {
        chat->OuterBttns[0]->OpenChatBttn->Click();
        RunFrames(2);
    }

    void Receive(const std::string& text) {
        // The clock moves on with each message, so no two share a time and a later call is also
        // the later message.
        chat->AddChatMessage({"sara", "Sara", "JO", text, Common::UDateTime(++clock)});
    }

    /// What the chat says while it is empty.
    SceneObject& Notice() const { return *chat->Node().GetInChildren<EmptyListNotice>()->Notice; }

    std::vector<ChatUIItem*> Rows() const { return chat->MessagesParent->GetAllInChildren<ChatUIItem>(); }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const ChatUIItem* row : Rows()) texts.push_back(row->MsgTxt->Text());
        return texts;
    }

    Ref<CloudChatUi> chat;
    std::int64_t clock = 1'700'000'000'000;
};

TEST_F(PublicChatTest, ANewScreenShowsTheLatestTwentyWithoutTheBrokenAndTheReported) {
    // Numbers of two digits keep the paths in the same order whether they are sorted as text or as
    // numbers.
    for (int i = 10; i < 35; ++i)
        Store(fmt::format("{}m{}", kMessages, i), ChatRecord(fmt::to_string(i), fmt::to_string(i)));
    // The newest record gets a time that cannot be parsed. It must be skipped without taking a
    // row, so the twenty shown are 14 to 33.
    Store(kMessages + "m34/TimeSent/Timestamp", 900'000'000'000'000);
    OpenScreen();
    ASSERT_TRUE(WaitUntil([this] { return Logged("Exception thrown while trying to parse"); }));
    ASSERT_EQ(Texts().size(), 20);
    EXPECT_EQ(Texts().front(), "14");
    EXPECT_EQ(Texts().back(), "33");

    const Object latecomer;
    std::vector<std::string> kept;
    // A listener that joins late is handed the messages already kept, m12 to m33. These are two
    // more than the screen has rows for.
    CloudChatManager::StartChat(kMessages, latecomer, [&](const ChatMessage& m) { kept.push_back(m.MessagePath); });
    ASSERT_EQ(kept.size(), 22);
    EXPECT_EQ(kept.front(), kMessages + "m12");

    Rows().back()->ReportBttn->Click();
    Rows().back()->YesBttn->Click();
    // A reported message keeps its row for a while after the answer, and 3.1 s is enough for it to
    // go.
    RunFor(3.1f);
    EXPECT_EQ(Texts().back(), "32");
    OpenScreen();
    // With 33 reported, the new screen reaches one message further back and shows 13 to 32, again
    // twenty rows.
    EXPECT_EQ(Texts().front(), "13");
    EXPECT_EQ(Texts().back(), "32");
}

// The whole history that a player first sees was put into rows while the chat was closed.
TEST_F(PublicChatTest, MessagesThatCameWhileTheChatWasClosedShowTheSenderBesideTheFlag) {
    // Ours is the oldest of 21 messages for 20 rows, so it must give up its place, and every row
    // shown in the end is one of sara's.
    Store(kMessages + "m10", ChatRecord(DataManager::Data().UserId, "ours"));
    for (int i = 11; i < 31; ++i) Store(fmt::format("{}m{}", kMessages, i), ChatRecord("sara", fmt::to_string(i)));
    MakeScreen();
    ASSERT_TRUE(WaitUntil([this] {
        // The rows are inactive while the chat is closed, and a plain search would not find them.
        const auto rows = chat->MessagesParent->GetAllInChildren<ChatUIItem>(Inactive::Include);
        return rows.size() == 20 && rows.back()->MsgTxt->Text() == "30";
    }));
    Open();
    ASSERT_EQ(Rows().size(), 20);
    for (const ChatUIItem* row : Rows()) {
        const Rect name = Frame::Of(*row->SenderNameTxt).ScreenRect();
        const Rect flag = Frame::Of(*row->PlayerFlagImg).ScreenRect();
        // The name may stand on either side of the flag, as long as the two do not overlap.
        EXPECT_TRUE(name.Min().x >= flag.Max().x || name.Max().x <= flag.Min().x) << row->MsgTxt->Text();
        // A name squeezed to almost no width would pass the check above, so it must also be more
        // than four times as wide as the flag.
        EXPECT_GT(name.width, 4 * flag.width) << row->MsgTxt->Text();
    }
}

TEST_F(PublicChatTest, AnEmptyChatSaysHowToBeginUntilAMessageShows) {
    OpenScreen();
    EXPECT_TRUE(Notice().IsActive());
    Receive("hello");
    RunFrames(1);
    EXPECT_FALSE(Notice().IsActive());
    Rows()[0]->ReportBttn->Click();
    Rows()[0]->YesBttn->Click();
    RunFor(3.1f);
    EXPECT_TRUE(Notice().IsActive());
}

// Another client need not keep to what our input lets through.
TEST_F(PublicChatTest, AMessageShowsOnlyWhatTheFontsDrawAndNoDirectionControls) {
    OpenScreen();
    // U+202E would turn the text after it right to left and U+200F is an invisible direction mark.
    // Both go, and so does the crown, U+1F451.
    Receive("\u202E\U0001F451King\u200F");
    EXPECT_THAT(Texts(), ElementsAre("King"));
}

TEST_F(PublicChatTest, AReportDoesNotFallOnTheMessageThatTakesOverItsRow) {
    OpenScreen();
    for (int i = 0; i < 20; ++i) Receive("old");
    ChatUIItem& row = *Rows().front();
    row.ReportBttn->Click();
    row.YesBttn->Click();
    // All twenty rows are in use, so this message takes over the oldest one while its report is
    // still running. When that report ends, it must neither remove the new message nor leave its
    // panel open.
    Receive("shit happens");
    RunFor(4);
    ASSERT_EQ(Rows().back(), &row);
    EXPECT_FALSE(row.ReportHolder->IsActive());
    // Only the rest of the sentence is fixed here; what stands in for the masked word is left
    // open.
    EXPECT_THAT(row.MsgTxt->Text(),
                testing::AllOf(testing::EndsWith(" happens"), testing::Not(testing::HasSubstr("shit"))));
}

TEST_F(PublicChatTest, ClosingTheChatDropsAnUnansweredReportButNotOneThatWasMade) {
    OpenScreen();
    Receive("asked");
    Receive("reported");
    for (ChatUIItem* row : Rows()) row->ReportBttn->Click();
    Rows().back()->YesBttn->Click();
    chat->Root->SetActive(false);
    // The wait passes while the chat is closed, so the answered report has to finish without the
    // screen being active.
    RunFor(4);
    chat->Root->SetActive(true);
    ASSERT_THAT(Texts(), ElementsAre("asked"));
    EXPECT_FALSE(Rows()[0]->ReportHolder->IsActive());
    // The question is gone, but the message keeps its id and was not cleared along with it.
    EXPECT_NE(Rows()[0]->MessageId, "");
}

TEST_F(PublicChatTest, OurMessageComesBackAsOursAndARefusedOneReturnsToTheInput) {
    OpenScreen();
    const auto send = [this](const std::string& text) {
        chat->MessageInput->SetText(text);
        chat->SendMessageBttn->Click();
    };
    // A text of one letter is not sent and stays in the input for the player to go on with.
    send("x");
    EXPECT_EQ(chat->MessageInput->Text(), "x");
    send("hello");
    ASSERT_TRUE(WaitUntil([this] { return !Rows().empty(); }));
    EXPECT_THAT(Texts(), ElementsAre("hello"));
    EXPECT_FALSE(Rows()[0]->ReportBttn->Node().IsActive());

    Store(CloudChatManager::BlockedUsersPath + Needed(Auth().CurrentUser()).UserId, 1);
    send("again");
    // The input empties at once, before the service has answered. The refusal comes later and puts
    // the text back, hence the wait below.
    EXPECT_EQ(chat->MessageInput->Text(), "");
    EXPECT_TRUE(WaitUntil([this] { return chat->MessageInput->Text() == "again"; }));
    EXPECT_TRUE(Logged("The message was not sent"));
}

}  // namespace
}  // namespace Ovyn::Cloud::Social
