/*
 * Runs real game and server processes against each other to test chat, sign-in and the admin's
 * block. Each game plays a named script, and the tests wait for its output or its end before
 * taking the next step.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "multiplayer/MultiplayerTest.h"
#include "support/Needed.h"

namespace Ovyn {
namespace {

using ChatTest = MultiplayerTest;

/// A loopback port that nobody listens on, as far as can be known.
std::uint16_t FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, which asks the system to choose a free one. getsockname then reads
    // the choice back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

TEST_F(ChatTest, MessagesArriveInOrderAndAnAdminBlocksASender) {
    Process& firstRun = Play("chat/admin-signs-in", {.DataFolder = "admin"});
    Process& member = Play("chat/member");
    ASSERT_TRUE(Finishes(firstRun));
    const std::string printedId = Needed(firstRun.AwaitLine("\""));
    // Cuts the text at the closing quote, so the bare id is left for the command below.
    const std::string userId = printedId.substr(0, printedId.find('"'));

    // The promotion needs the id from the first run and works on the server's own data folder. The
    // admin then plays again from the same DataFolder, so as to return as the same user.
    Process promotion("ovyn-server", {"--data", folder.Path() / "server", "admin", "add", userId},
                      folder.Path() / "admin.log");
    ASSERT_TRUE(Finishes(promotion));
    EXPECT_TRUE(Finishes(Play("chat/admin", {.DataFolder = "admin"})));
    EXPECT_TRUE(Finishes(member));
}

TEST_F(ChatTest, AGameStartedBeforeItsServerSignsInOnceTheServerIsUp) {
    const std::string address = fmt::format("127.0.0.1:{}", FreePort());
    Process& early = Play("chat/starts-before-the-server", {.Via = address});
    // The server may start only after this line, or the game would not have been seen signed out
    // first.
    ASSERT_TRUE(Prints(early, "null")) << "signed out while the server is down";

    Process late("ovyn-server", {"--listen", address, "--data", folder.Path() / "late"}, folder.Path() / "late.log");
    ASSERT_TRUE(late.AwaitLine("listening on ")) << late.Output();
    EXPECT_TRUE(Finishes(early));
}

}  // namespace
}  // namespace Ovyn
