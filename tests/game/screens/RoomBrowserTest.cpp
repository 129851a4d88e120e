/*
 * Tests the room browser and the room HUD with other players, the witnesses, connected to the same
 * relay. A witness hosts or joins rooms and Settle lets the news travel, after which the tests
 * read the rows, popups and room state on our side. Hosts has to run before Open where a test
 * expects the room in the first list. The HUD tests build on the same fixture but enter a room
 * directly, and read the player list as lines of name and score.
 */
#include "engine/core/Utf8.h"
#include "engine/platform/Clipboard.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "game/common/LifecycleEvents.h"
#include "game/common/text/LanguageSelector.h"
#include "game/play/room/RelayInRoomManager.h"
#include "game/profile/DataManager.h"
#include "game/profile/setup/GameManager.h"
#include "game/screens/rooms/MultiplayerScreen.h"
#include "game/screens/rooms/RoomNameLabel.h"
#include "game/screens/rooms/RoomPlayersStats.h"
#include "game/widgets/PopUps.h"
#include "support/Fingers.h"
#include "support/OnlineTest.h"

namespace Ovyn {
namespace {

using namespace std::string_literals;
using Relay::RoomProperty;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

RoomProperty Public(int id, int capacity = 4) {
    return {fmt::format("Room {}", id), "Salem", id, 1, capacity, "City"};
}

// Makes a lobby entry that no host stands behind, for tests that call RefreshRoomList themselves.
// As in Hosts, the room's name is its id in digits, while the name that players see is among the
// properties.
Relay::RoomInfo Listing(int id) {
    return {std::to_string(id), Public(id).ToOptions("").CustomProperties, 1, 4};
}

class RoomBrowserTest : public OnlineTest {
protected:
    RoomBrowserTest() {
        LanguageSelector::SetSelectedLanguage(LanguageSelector::Languages::English);
        Instantiate("Screens/Overlays");
    }

    Relay::Witness& Hosts(const RoomProperty& room) {
        Relay::Witness& host = Other();
        host.CreateRoom(std::to_string(room.RoomUniqueId), room.ToOptions(""));
        Settle();
        return host;
    }

    void Open() {
        browser = Build(R"({"Canvas": {}, "children": {"Rooms": {"use": "Screens/Rooms"}}})")
                      .GetInChildren<MultiplayerScreen>();
        // The room list comes through the lobby, so a test may look at rows only after the client
        // is in it.
        ASSERT_TRUE(RunUntil([] { return Network::Client().InLobby(); }, 600));
    }

    std::vector<RoomListingUiElement*> Rows() const {
        return browser->RoomListingParent->GetAllInChildren<RoomListingUiElement>();
    }

    std::vector<std::int64_t> ListedIds() const {
        std::vector<std::int64_t> ids;
        for (const RoomListingUiElement* row : Rows()) ids.push_back(row->ObjectUniqueId);
        return ids;
    }

    // Gives an empty string while no popup is up, so comparing with "" checks that none appeared.
    // It settles first, and callers rely on that for the checks that follow.
    static std::string PopupText() {
        Settle();
        return PopUps::Instance->ScreenRoot->IsActive() ? PopUps::Instance->MessageTxt->Text() : "";
    }

    Ref<MultiplayerScreen> browser;
};

TEST_F(RoomBrowserTest, FollowsTheLobbyFromNoRoomsToAFullOneAndBack) {
    Open();
    EXPECT_TRUE(browser->NoRooms->IsActive());
    EXPECT_FALSE(browser->Connecting->IsActive());

    // The room holds two, so the host and one guest fill it: the row stays listed with its full
    // sign, but without a join button.
    Relay::Witness& host = Hosts(Public(1, 2));
    Relay::Witness& guest = Other();
    guest.JoinRoom("1");
    Settle();
    EXPECT_FALSE(browser->NoRooms->IsActive());
    EXPECT_EQ(Rows().at(0)->RoomPlayersCounter->Text(), "2/2");
    EXPECT_TRUE(Rows().at(0)->Full->IsActive());
    EXPECT_FALSE(Rows().at(0)->JoinBttn->Node().IsActive());

    host.Disconnect();
    guest.Disconnect();
    Settle();
    EXPECT_THAT(ListedIds(), IsEmpty());
    EXPECT_TRUE(browser->NoRooms->IsActive());
}

TEST_F(RoomBrowserTest, RefillsTheRowsOfClosedRoomsAndCopesWithOddListings) {
    Open();
    // The three lists are the rooms added, removed and updated. Added rooms go on top one by one,
    // so 1, 2, 3 reads as 3, 2, 1.
    browser->RefreshRoomList({Listing(1), Listing(2), Listing(3)}, {}, {});
    EXPECT_THAT(ListedIds(), ElementsAre(3, 2, 1));

    const RoomListingUiElement* secondsRow = Rows()[1];
    browser->RefreshRoomList({Listing(4), Listing(5)}, {Listing(1), Listing(2)}, {});
    EXPECT_THAT(ListedIds(), ElementsAre(5, 4, 3));
    // Rooms 1 and 2 closed as 4 and 5 came, and the row that showed room 2 now shows room 4: the
    // same object is refilled and not built anew.
    EXPECT_EQ(Rows()[1], secondsRow);

    // The room named "seven" gets no row, although its ruid is a proper 7.
    const Relay::RoomInfo misnamed{"seven", {{"ruid", 7}}};
    // Here N holds a number where a text belongs. The room is still listed, with an empty name.
    const Relay::RoomInfo bare{"8", {{"ruid", 8}, {"N", 1.5f}}};
    // Removing room 99, which was never listed, changes nothing, while an update for the unknown
    // room 9 adds it on top.
    browser->RefreshRoomList({misnamed, bare}, {Listing(99)}, {Listing(9)});
    EXPECT_THAT(ListedIds(), ElementsAre(9, 8, 5, 4, 3));
    EXPECT_EQ(Rows()[1]->RoomName->Text(), "");
}

TEST_F(RoomBrowserTest, CreatingNeedsANameAndForAPrivateRoomFourDigits) {
    Open();
    browser->MainCreateRoomButton->Click();
    // A name needs four characters, not bytes: the Arabic one of three letters takes six bytes in
    // UTF-8 and is still refused. The pin counts only for a private room, so a public one may
    // carry a "1". Digits of both forms may be mixed in one pin.
    const struct {
        const char* Name;
        bool IsPrivate;
        const char* Pin;
        bool IsAllowed;
    } cases[] = {{"abc", false, "", false},    {"غرف", false, "", false},     {"abcd", false, "1", true},
                 {"abcd", true, "123", false}, {"abcd", true, "12a4", false}, {"غرفة", true, "١٢3٤", true}};
    for (const auto& [name, isPrivate, pin, isAllowed] : cases) {
        browser->RoomNameInput->SetText(name);
        browser->PrivateRoomToggle->SetOn(isPrivate);
        browser->RoomPinInput->SetText(pin);
        EXPECT_EQ(browser->CreateRoomButton->IsInteractable(), isAllowed) << name << ' ' << pin;
    }

    // This creates the room from what the last case left in the fields, so that case must be an
    // allowed one. Its pin of mixed digits has to let in a guest who gives plain 1234.
    browser->CreateRoomButton->Click();
    Settle();
    Relay::Witness& guest = Other();
    guest.JoinRoom(Network::Client().CurrentRoom()->Name, "1234");
    Settle();
    ASSERT_TRUE(guest.InRoom());
    EXPECT_EQ(guest.CurrentRoom()->MaxPlayers, 6);
}

TEST_F(RoomBrowserTest, EveryPinFieldTakesDigitsOfEitherFormAndNothingElse) {
    Hosts({"Secret", "Salem", 1, 1, 4, "City", true, "1234"});
    Open();
    const auto type = [](TextInput& field) {
        field.Focus();
        // The letter and the space are dropped and the two Arabic-Indic digits arrive as 12, so
        // later code sees one form only.
        Fingers::Type("a \u0661\u0662");
        EXPECT_EQ(field.Text(), "12") << field.Node().Path();
    };
    Rows().at(0)->JoinBttn->Click();
    type(*Rows().at(0)->PinInput);
    browser->MainCreateRoomButton->Click();
    browser->PrivateRoomToggle->SetOn(true);
    RunFrames(2);
    type(*browser->RoomPinInput);
}

TEST_F(RoomBrowserTest, AWrongPinLeavesTheFieldOpenAndTheRightOneJoins) {
    Relay::Witness& host = Hosts({"Secret", "Salem", 1, 1, 4, "City", true, "1234"});
    DataManager::Data().SelectedPlayerBadge = Badges::Badge_3;
    Open();
    RoomListingUiElement& row = *Rows().at(0);
    row.JoinBttn->Click();
    // The fourth digit sends the pin by itself; no button is pressed for either try.
    row.PinInput->SetText("1235");
    EXPECT_EQ(PopupText(), "");
    EXPECT_FALSE(Network::InRoom());
    EXPECT_TRUE(row.PinHolder->IsActive());

    row.PinInput->SetText("١٢٣٤");
    Settle();
    ASSERT_TRUE(Network::InRoom());
    // The client is paused as soon as it has joined, with the room's map already selected.
    EXPECT_TRUE(Network::Client().IsPaused());
    EXPECT_EQ(GameManager::SelectedMap, "City");
    // The host is player 1 and we are player 2, so this is how the host sees us.
    EXPECT_EQ(host.CurrentRoom()->Find(2)->NickName, DataManager::Data().UserName);
    // The badge is sent counted from zero: Badge_3 travels as 2.
    EXPECT_EQ(host.CurrentRoom()->Find(2)->CustomProperties.Get<int>("pSB"), 2);
}

TEST_F(RoomBrowserTest, ThePinFieldTakesTheJoinButtonsPlaceInEitherColumnAndLanguage) {
    // Two private rooms are needed so that the rows fill both columns.
    Hosts({"Secret", "Salem", 1, 1, 4, "City", true, "1234"});
    Hosts({"Hidden", "Noura", 2, 1, 4, "City", true, "4321"});
    Open();
    ASSERT_EQ(Rows().size(), 2u);
    for (RoomListingUiElement* row : Rows()) row->JoinBttn->Click();
    for (const bool rightToLeft : {false, true}) {
        Interface::SetRightToLeft(rightToLeft);
        // The new direction moves the elements at the next layout, so a frame has to pass before
        // they are measured.
        RunFrames(1);
        for (const RoomListingUiElement* row : Rows()) {
            ASSERT_TRUE(row->PinHolder->IsActive());
            const Rect pin = Frame::Of(*row->PinHolder).ScreenRect();
            const Rect join = Frame::Of(row->JoinBttn->Node()).ScreenRect();
            EXPECT_EQ(pin.Min(), join.Min()) << rightToLeft << ' ' << row->ObjectUniqueId;
            EXPECT_EQ(pin.Size(), join.Size()) << rightToLeft << ' ' << row->ObjectUniqueId;
        }
    }
}

TEST_F(RoomBrowserTest, QuickJoinWithoutAFittingRoomMakesAPublicOneForFive) {
    // This room has free seats but is made for six, and quick join passes it over.
    Hosts(Public(1, 6));
    Open();
    browser->JoinRandomBttn->Click();
    Settle();
    // Being the master client shows that the room was made by us and not joined.
    ASSERT_TRUE(Network::IsMasterClient());
    EXPECT_EQ(Network::Client().CurrentRoom()->MaxPlayers, 5);
    EXPECT_EQ(Network::RoomProperty<bool>("P"), false);
    // The number in the name runs from 0 to 499 and may have one, two or three digits.
    EXPECT_THAT(Network::RoomProperty<std::string>("N"),
                testing::Optional(testing::MatchesRegex("Room [0-4]?[0-9]?[0-9]")));
}

TEST_F(RoomBrowserTest, ARoomOnAnUnknownMapIsLeftAtOnce) {
    // The room names "MainMenu" as its map, which is no map to play on. The row can still be
    // joined, and the refusal comes as a popup with its code.
    Hosts({"Trap", "Salem", 1, 1, 4, "MainMenu"});
    Open();
    Rows().at(0)->JoinBttn->Click();
    EXPECT_THAT(PopupText(), HasSubstr("JR500"));
    EXPECT_FALSE(Network::InRoom());
}

TEST_F(RoomBrowserTest, ALostConnectionClosesTheCreatePanelAndEmptiesTheList) {
    Hosts(Public(1));
    Open();
    browser->MainCreateRoomButton->Click();
    Network::Client().Disconnect(Relay::DisconnectCause::Timeout);
    // PopupText lets the disconnect take effect, so it has to come before the checks of the panel
    // and the list.
    EXPECT_THAT(PopupText(), HasSubstr("P500"));
    EXPECT_TRUE(Logged("Cause: Timeout"));
    EXPECT_FALSE(browser->CreateRoomPanel->Node().IsActive());
    EXPECT_TRUE(browser->NoInternet->IsActive());
    EXPECT_THAT(ListedIds(), IsEmpty());
}

class RoomHudTest : public RoomBrowserTest {
protected:
    void ShowHud() {
        hud = Build(R"({"Canvas": {}, "children": {"Room": {"use": "Hud/Room"}}})");
        Settle();
    }

    // The slot travels as "pI" and the score as "score", both set after entering. A player without
    // a slot is not listed, which is why our own entry adds no line.
    Relay::Witness& Seated(const std::string& name, std::uint8_t slot, int score) {
        Relay::Witness& other = OtherEnters();
        other.SetNickName(name);
        other.SetPlayerProperties({{"pI", slot}, {"score", score}});
        Settle();
        return other;
    }

    Relay::Story Ranking() const {
        Settle();
        Relay::Story lines;
        for (const auto* row :
             hud->GetInChildren<RoomPlayersStats>()->ListParent->GetAllInChildren<RoomPlayerListingItem>()) {
            lines.push_back(row->PlayerNameTxt->Text() + " " + row->ScoreTxt->Text());
        }
        return lines;
    }

    Ref<SceneObject> hud;
};

TEST_F(RoomHudTest, ListsEachPlayerWithASlotOnceNewcomersFirstAndKeepsTheirPlaces) {
    Relay::Witness& low = Seated("Low", 0, 10);
    // Slot 200 would turn negative in a signed byte, and its player must be listed all the same.
    Relay::Witness& high = Seated("High", 200, 15'250);
    WeEnter();
    ShowHud();
    // Players who are there when the list is built stand by score, the highest first.
    EXPECT_THAT(Ranking(), ElementsAre("High 15.25k", "Low 10"));

    low.SetPlayerProperties({{"score", 20'000}});
    Seated("New", 2, 0);
    // From then on places are kept: Low now has more points than High but stays below, and New
    // goes on top with none.
    EXPECT_THAT(Ranking(), ElementsAre("New 0", "High 15.25k", "Low 20k")) << "a newcomer comes first";
    high.Disconnect();
    Seated("Later", 3, 30'000);
    EXPECT_THAT(Ranking(), ElementsAre("Later 30k", "New 0", "Low 20k"));
}

// A player can take any name that the game lets others type, or that a client of its own sends.
TEST_F(RoomHudTest, ANameIsShownAsItReadsAndShortenedWhereItDoesNotFitItsRow) {
    // Twenty of the widest letters cannot fit the row, so the name must end in an ellipsis. The
    // second name has a direction control and an emoji, and both are dropped.
    Seated(std::string(20, 'W'), 0, 10);
    Seated("\u202EKing\U0001F451", 1, 5);
    WeEnter();
    ShowHud();
    hud->GetInChildren<RoomPlayersStats>()->OpenBttn->Click();
    EXPECT_THAT(Ranking(), ElementsAre(testing::MatchesRegex("W+\u2026 10"), "King 5"));
    for (const auto* row :
         hud->GetInChildren<RoomPlayersStats>()->ListParent->GetAllInChildren<RoomPlayerListingItem>()) {
        EXPECT_FALSE(row->PlayerNameTxt->Typeset().Overflows()) << row->PlayerNameTxt->Text();
    }
}

TEST_F(RoomHudTest, ShowsAndCopiesTheRoomsNameAsItWasTyped) {
    const std::string name = "<size=900>Big";
    OtherEnters().SetRoomProperties({{"N", name}});
    WeEnter();
    ShowHud();
    const RoomNameLabel& label = *hud->GetInChildren<RoomNameLabel>();
    std::u32string shown;
    // The label's text is parsed as markup to get the letters that a player would see. The size
    // tag has to come out as plain letters and not act as a tag.
    for (const Letter& letter : MarkedText::Parse(Utf8::Decode(label.RoomNameTxt->Text())).Letters)
        shown += letter.Code;
    EXPECT_EQ(Utf8::Encode(shown), "Room name:\t " + name);
    label.CopyBttn->Click();
    // The clipboard gets the name itself, without the caption and without anything added to keep
    // the tag from acting.
    EXPECT_EQ(Clipboard::Text(), name);
}

TEST_F(RoomHudTest, OfflineThereIsNeitherNameNorList) {
    ShowHud();
    EXPECT_FALSE(hud->GetInChildren<RoomNameLabel>());
    // Hidden buttons count here too, so the list's button must be gone and not merely inactive.
    EXPECT_FALSE(hud->GetInChildren<Button>(Inactive::Include));
}

TEST_F(RoomHudTest, OnlyADisconnectThatNobodyAnnouncedShowsThePopup) {
    WeEnter();
    ShowHud();
    Network::Disconnect();
    // Network::Disconnect is the announced way out, so it shows no popup.
    EXPECT_EQ(PopupText(), "");

    // The flag is still set from an earlier leave when the new HUD is built. Entering the next
    // room has to clear it, or the timeout below would pass as intended and show nothing.
    Relay::RelayInRoomManager::DisconnectedIntentionally = true;  // as leaving offline play leaves it
    hud->DestroyNow();
    WeEnter();
    ShowHud();
    Network::Client().Disconnect(Relay::DisconnectCause::Timeout);
    EXPECT_EQ(PopupText(), "Lost connection to game server!");
    EXPECT_TRUE(Logged("Cause: Timeout"));
}

}  // namespace
}  // namespace Ovyn
