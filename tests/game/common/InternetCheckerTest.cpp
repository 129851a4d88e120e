/*
 * Drives the connectivity checker frame by frame against loopback addresses, one that gives an
 * answer and one for which no ping can start. Each test puts a checker into the scene, or uses the
 * shared instance, lets frames pass, and compares the state changes collected in `reports` with
 * the log and the static flags. The subscription is made in the fixture's constructor, before a
 * checker exists, so the first report is caught too.
 */
#include "game/common/web/InternetChecker.h"

#include "support/SceneTest.h"

namespace Ovyn {
namespace {

using testing::ElementsAre;

constexpr const char* kAnswers = "127.0.0.1:1";  // a refusal is an answer
constexpr const char* kCannotStart = "127.0.0.1:no-port";

class InternetCheckerTest : public SceneTest {
protected:
    InternetCheckerTest() {
        InternetChecker::OnInternetStateChange.Subscribe(listener, [this](bool state) { reports.push_back(state); });
    }

    // The object is inactive while the fields are set, so the checker starts with its addresses in
    // place when it is activated.
    static InternetChecker& Start(std::vector<std::string> addresses, bool autoCheck = true) {
        SceneObject& object = SceneObject::Create("Checker");
        object.SetActive(false);
        auto& checker = object.Add<InternetChecker>();
        checker.PingAddresses = std::move(addresses);
        checker.AutoCheckForConnectChanges = autoCheck;
        checker.LoggingLevel = Common::DebugLogger::LoggingLevel::Informational;
        object.SetActive(true);
        return checker;
    }

    Object listener;
    std::vector<bool> reports;
};

TEST_F(InternetCheckerTest, AsShippedItPingsLoopbackAndReportsOnlyChanges) {
    const Task<bool> check = InternetChecker::Instance()->CheckConnectivity();
    EXPECT_THAT(InternetChecker::Instance()->PingAddresses, ElementsAre("127.0.0.1"));
    RunFor(90);
    EXPECT_TRUE(check.Result());
    EXPECT_TRUE(InternetChecker::IsConnected());
    EXPECT_GE(InternetChecker::Instance()->Latency, 1);
    // However many checks fit into that time, an unchanged state adds no second entry.
    EXPECT_THAT(reports, ElementsAre(true));
}

TEST_F(InternetCheckerTest, AWaiterGetsTheResultOfTheCheckItJoined) {
    InternetChecker& checker = Start({kCannotStart, kAnswers}, false);
    // Activation has already begun a check, even with automatic checks off, so this call joins it
    // and gets the result for the first address.
    const Task<bool> waiter = checker.CheckConnectivity();
    EXPECT_TRUE(Logged("Check is already in-progress.. waiting for it to finish!"));
    RunFrames(1);
    EXPECT_TRUE(waiter.IsCompleted());
    EXPECT_FALSE(waiter.Result());
    EXPECT_EQ(checker.Latency, -1);

    RunFrames(5);
    // The second address was tried without another call from here, and its answer turned the state
    // to true.
    EXPECT_THAT(reports, ElementsAre(false, true));
    EXPECT_FALSE(InternetChecker::IsCheckingForInternet());
}

TEST_F(InternetCheckerTest, FailingAddressesAreTriedInTurnOneAFrame) {
    Start({kCannotStart, kCannotStart});
    // The index wraps round after the last address. Logged must not find a line again once it has
    // matched it, or the line for 0 from the first round would fail the second.
    for (const int index : {0, 1, 0}) {
        EXPECT_FALSE(Logged(fmt::format("Starting check using => [{}]", 1 - index)));
        EXPECT_TRUE(Logged(fmt::format("Starting check using => [{}]", index)));
        RunFrames(1);
    }
    EXPECT_THAT(reports, ElementsAre(false));
}

TEST_F(InternetCheckerTest, APingThatComesAfterTheTimeOutCountsAsDisconnected) {
    InternetChecker& checker = Start({kAnswers});
    // The limit is half a frame, so an answer noticed on the next frame is already late. It is set
    // before a frame has run.
    checker.ConnectionTimeout = kFrame / 2;
    RunFrames(3);
    EXPECT_TRUE(Logged("Ping result -> timeOut: true"));
    EXPECT_THAT(reports, ElementsAre(false));
}

TEST_F(InternetCheckerTest, WithoutAddressesEveryCheckFails) {
    const Task<bool> check = Start({}).CheckConnectivity();
    EXPECT_TRUE(Logged("You need to add at least one address"));
    // No frame has passed, so the check has to fail within the call itself.
    EXPECT_TRUE(check.IsCompleted());
    EXPECT_FALSE(check.Result() || InternetChecker::IsCheckingForInternet());
}

TEST_F(InternetCheckerTest, ADuplicateStartsNothingAndTheLastOneClearsItsFlag) {
    InternetChecker& first = Start({kCannotStart});
    EXPECT_TRUE(Logged(":Init()"));
    Start({kAnswers});
    RunFrames(3);
    EXPECT_FALSE(Logged(":Init()"));
    // The first checker's address keeps failing, so its check is still going on and holds the flag
    // until the checker is destroyed.
    EXPECT_TRUE(InternetChecker::IsCheckingForInternet());

    first.Node().DestroyNow();
    EXPECT_FALSE(InternetChecker::IsCheckingForInternet());
}

}  // namespace
}  // namespace Ovyn
