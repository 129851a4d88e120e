/*
 * Plays multiplayer scripts against a real server and checks what the pilots print. A test waits
 * for a printed value before it resumes, stops or kills a process, so that the others have reached
 * the state it is about. Scripts and tests therefore have to agree on the printed values and their
 * order.
 */
#include <csignal>

#include "engine/core/Records.h"
#include "multiplayer/MultiplayerTest.h"
#include "support/LossyProxy.h"
#include "support/Needed.h"

namespace Ovyn {
namespace {

using RoomsTest = MultiplayerTest;

Vec3 PrintedPosition(Process& pilot) {
    // `AwaitLine` takes the prefix off, so it is put back to make the JSON whole.
    return FromJson<Vec3>(Json::Parse("{\"x\"" + Needed(pilot.AwaitLine("{\"x\""))));
}

TEST_F(RoomsTest, AHostAPassengerAndALatecomerSeeTheSameDrive) {
    Process& host = Play("free-roam/host");
    Process& passenger = Play("free-roam/passenger");
    Process& latecomer = PlayAndHold("free-roam/latecomer-waits");
    ASSERT_TRUE(Prints(passenger, "true")) << host.Output();
    Resume(latecomer, "free-roam/latecomer");
    EXPECT_TRUE(Finishes(latecomer));
    EXPECT_TRUE(Finishes(host));
    EXPECT_TRUE(Finishes(passenger));

    // `Finishes` wants exit status 0, so the server has to handle the signal and exit by itself;
    // death by the signal would fail.
    server.Signal(SIGTERM);
    EXPECT_TRUE(Finishes(server));
}

TEST_F(RoomsTest, APassengerWhoseDriverLeavesAsTheyGetInStandsBesideTheCar) {
    Process& driver = PlayAndHold("free-roam/driver");
    Process& boarder = PlayAndHold("free-roam/boarder");
    const Vec3 car = PrintedPosition(boarder);
    ASSERT_TRUE(Prints(boarder, "true")) << driver.Output();
    ASSERT_TRUE(Prints(driver, "true")) << boarder.Output();
    Resume(boarder, "free-roam/boarder-stranded");
    Resume(driver, "free-roam/driver-leaves");
    EXPECT_LT(Distance(PrintedPosition(boarder), car), 4);
    EXPECT_TRUE(Finishes(boarder)) << driver.Output();
    EXPECT_TRUE(Finishes(driver));
}

TEST_F(RoomsTest, PlayGoesOnWithoutAFrozenOrKilledMasterAndEndsInTheMenuWithoutTheServer) {
    Process& first = Play("failover/first");
    Process& second = Play("failover/second");
    ASSERT_TRUE(Prints(second, "false")) << first.Output();
    // A stopped process has not ended for `HasEnded`, so it can be continued and awaited again.
    first.Signal(SIGSTOP);
    ASSERT_TRUE(Prints(second, "true"));

    first.Signal(SIGCONT);
    ASSERT_TRUE(Prints(first, "false"));
    second.Signal(SIGKILL);
    ASSERT_TRUE(Prints(first, "true"));

    server.Signal(SIGKILL);
    EXPECT_TRUE(Finishes(first));
}

TEST_F(RoomsTest, APrivateRoomAdmitsItsPinAndCarsFollowOverABadLink) {
    const LossyProxy badLink(address.Port);
    Process& driver = Play("bad-link/driver");
    // Only the guest goes through the proxy; the driver reaches the server directly.
    Process& guest = Play("bad-link/guest", {.Via = badLink.Address()});
    ASSERT_TRUE(Finishes(guest)) << driver.Output();
    ASSERT_TRUE(Finishes(driver));
    EXPECT_LT(Distance(PrintedPosition(guest), PrintedPosition(driver)), 2);
}

}  // namespace
}  // namespace Ovyn
