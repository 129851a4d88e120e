#include "multiplayer/MultiplayerTest.h"
#include "support/Needed.h"

namespace Ovyn {
namespace {

using ChatTest = MultiplayerTest;

TEST_F(ChatTest, MessagesArriveInOrderAndAnAdminBlocksASender) {
    Process& firstRun = Play("chat/admin-signs-in", {.DataFolder = "admin"});
    Process& member = Play("chat/member");
    ASSERT_TRUE(Finishes(firstRun));
    const std::string printedId = Needed(firstRun.AwaitLine("\""));
    const std::string userId = printedId.substr(0, printedId.find('"'));

    Process promotion("ovyn-server", {"--data", folder.Path() / "server", "admin", "add", userId},
                      folder.Path() / "admin.log");
    ASSERT_TRUE(Finishes(promotion));
    EXPECT_TRUE(Finishes(Play("chat/admin", {.DataFolder = "admin"})));
    EXPECT_TRUE(Finishes(member));
}

}  // namespace
}  // namespace Ovyn
