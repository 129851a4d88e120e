/*
 * Drives the mod lobby against a running network client: the fixture waits for the connection, and
 * each test then picks a mode by index and lets time pass. One test follows a room as it fills
 * with bots and is left for another, and the other follows the waiting panel through a lost
 * connection.
 */
#include "game/screens/modes/lobby/ModsScreen.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "game/online/network/Network.h"
#include "game/widgets/LoadingScreen.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

class ModsScreenTest : public GameTest {
protected:
    void SetUp() override {
        Instantiate("Screens/Overlays");
        screen = Build(R"({"use": "Screens/Mods", "Canvas": {}})").Get<ModsScreen>();
        // SelectMod is refused without a connection, so no test may begin before this sign has
        // gone.
        ASSERT_TRUE(RunUntil([this] { return !screen->Connecting->IsActive(); }, 600));
    }

    void EnterLobby() {
        screen->SelectMod(0);
        ASSERT_TRUE(RunUntil([this] { return screen->ModsLobbyRoot->IsActive(); }));
    }

    static int PublishedBots() { return RoomBots::Of(*Network::Client().CurrentRoom()).Count(); }
    static bool IsWaitingPanelUp() { return LoadingScreen::Instance()->PopUpLoadingPanel->Node().IsActive(); }

    Ref<ModsScreen> screen;
};

TEST_F(ModsScreenTest, BotsFillTheRoomAndTheNextRoomStartsWithoutThem) {
    EnterLobby();
    EXPECT_FALSE(screen->StartBttn->IsInteractable());
    EXPECT_TRUE(screen->WaitingSign->IsActive());
    RunFor(80, 0.1f);
    EXPECT_EQ(PublishedBots(), 7);
    EXPECT_TRUE(screen->StartBttn->IsInteractable());
    EXPECT_FALSE(screen->WaitingSign->IsActiveSelf()) << "a full room waits for nobody";

    // The same screen goes on to the second room, so bots still counted from the first would show:
    // one AddBot must give 1, not 8, in the room property and in the published list alike.
    screen->LeaveGame();
    RunFor(2);
    EnterLobby();
    screen->AddBot();
    RunFrames(5);
    EXPECT_EQ(Network::RoomProperty<int>("BotsCount"), 1);
    EXPECT_EQ(PublishedBots(), 1);
    EXPECT_TRUE(screen->WaitingSign->IsActive());
}

TEST_F(ModsScreenTest, NoWaitingPanelOutlastsTheConnection) {
    screen->SelectMod(2);
    EXPECT_FALSE(IsWaitingPanelUp()) << "there is no such mode";

    screen->SelectMod(0);
    EXPECT_TRUE(IsWaitingPanelUp());
    Network::Disconnect();
    RunFor(1);
    EXPECT_FALSE(IsWaitingPanelUp());
    EXPECT_TRUE(screen->NoInternet->IsActive());

    screen->SelectMod(0);
    EXPECT_FALSE(IsWaitingPanelUp()) << "the request was refused";
}

}  // namespace
}  // namespace Ovyn
