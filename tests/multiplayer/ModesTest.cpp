/*
 * Plays game modes with a host and a guest process and compares the last line that each prints.
 * The guest is held after its opening script until the host prints true, so that both are ready
 * before the mode's own script begins.
 */
#include "engine/core/Strings.h"
#include "multiplayer/MultiplayerTest.h"

namespace Ovyn {
namespace {

std::string LastLine(const Process& process) {
    // Trimming first matters, because a final line break would otherwise make the last piece
    // empty.
    return Split(Trim(process.Output()), "\n").back();
}

class ModesTest : public MultiplayerTest {
protected:
    /// Host and guest play a mode's scripts to their end, and must have printed the same number.
    void ExpectAgreement(const std::string& mode) {
        Process& host = Play("modes/" + mode + "-host");
        Process& guest = PlayAndHold("modes/open");
        ASSERT_TRUE(Prints(host, "true")) << guest.Output();
        Resume(guest, "modes/" + mode + "-guest");
        ASSERT_TRUE(Finishes(host)) << guest.Output();
        ASSERT_TRUE(Finishes(guest));
        EXPECT_EQ(LastLine(guest), LastLine(host));
    }
};

TEST_F(ModesTest, TwoPlayersSeeTheSameKingAtTheEnd) {
    ExpectAgreement("king");
}

TEST_F(ModesTest, TheCrownOfAPlayerWhoLeavesIsTakenAgainAndTheLeaverCannotWin) {
    Process& host = Play("modes/king-freed-host");
    Process& guest = PlayAndHold("modes/open");
    ASSERT_TRUE(Prints(host, "true")) << guest.Output();
    Resume(guest, "modes/king-leaver-guest");
    // The guest is awaited first here because it leaves early, while the host plays on to see who
    // holds the crown.
    ASSERT_TRUE(Finishes(guest)) << host.Output();
    ASSERT_TRUE(Finishes(host));
    EXPECT_EQ(LastLine(host), "0") << "the bot holds the crown at the end";
}

TEST_F(ModesTest, TwoPlayersStartTogetherAndTheSecondIsNotPaidAsFirstOnceTheMasterHasLeft) {
    ExpectAgreement("race");
}

}  // namespace
}  // namespace Ovyn
