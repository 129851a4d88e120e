/*
 * Exercises small services for locale, links, text patterns, ping and web requests, using a server
 * on this machine in place of the network. Ping and WebTransfer advance by polling, so their tests
 * drive each one to its end with Finish before they read its results.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/platform/Links.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Pattern.h"
#include "engine/platform/Ping.h"
#include "engine/platform/WebTransfer.h"
#include "support/LoopbackWebServer.h"

namespace Ovyn {
namespace {

// Has no time limit of its own: an exchange whose Poll never returns true hangs the test.
void Finish(auto& exchange) {
    while (!exchange.Poll()) std::this_thread::yield();
}

TEST(Locale, ReadsLanguageAndRegion) {
    const struct {
        const char* setting;
        const char* name;
        const char* region;
    } cases[] = {{"ar_JO.UTF-8", "ar-JO", "JO"}, {"de_DE@euro", "de-DE", "DE"}, {"ar", "ar", ""}, {"C.UTF-8", "", ""}};
    for (auto [setting, name, region] : cases) {
        EXPECT_EQ(Locale::Parse(setting).Name(), name);
        EXPECT_EQ(Locale::Parse(setting).Region, region);
    }
}

TEST(Links, OpensOnlyWebAndStoreAddresses) {
    std::vector<std::string> opened;
    Links::SetOpener([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    for (const char* address : {"file:///etc/passwd", "--help", "https://localhost/", "", "market://details?id=a"}) {
        Links::Open(address);
    }
    // The opener holds a reference to the local list, so it must be replaced before the test
    // returns.
    Links::SetOpener({});
    EXPECT_THAT(opened, testing::ElementsAre("https://localhost/", "market://details?id=a"));
}

TEST(Pattern, KnowsUnicodeWordsAndGivesUpOnARunawaySearch) {
    // Only the first and last words are replaced. The others contain the same letters, but joined
    // to further letters, so there is no word boundary on both sides.
    EXPECT_EQ(Pattern(R"(\bباب\b)").ReplaceAll("باب، ابواب الباب باب", "*"), "*، ابواب الباب *");
    // The nested repeats can split sixty letters in exponentially many ways, and the final c makes
    // each attempt fail. The search must end with no value instead of running on.
    EXPECT_EQ(Pattern("(a+ *)+b$").ReplaceAll(std::string(60, 'a') + "bc", "*"), std::nullopt);
    EXPECT_THROW(Pattern("("), std::invalid_argument);
}

TEST(Ping, AnyAnswerTakesAtLeastAMillisecond) {
    const LoopbackWebServer server;
    const struct {
        std::string address;
        bool answers;
    } cases[] = {{server.Address(), true}, {"127.0.0.1:1", true}, {"127.0.0.1", true}, {"127.0.0.1:port", false}};
    for (const auto& [address, answers] : cases) {
        Ping ping(address);
        Finish(ping);
        // A loopback answer can take less than a millisecond, yet must read as at least 1, since a
        // lower value stands for no answer.
        EXPECT_EQ(ping.Milliseconds() >= 1, answers) << address;
        EXPECT_EQ(ReachabilityOf(address), Reachability::LocalNetwork);
    }
}

TEST(WebTransfer, TellsItsOutcomesApart) {
    LoopbackWebServer server;
    server.Answer("/page", "hello");
    // A status of 0 means that no HTTP response came; a 404 is a response, so it keeps its status
    // but counts as a protocol error.
    const struct {
        std::string url;
        WebOutcome outcome;
        int status;
        const char* body;
    } cases[] = {
        {server.Url("/page"), WebOutcome::Success, 200, "hello"},
        {server.Url("/missing"), WebOutcome::ProtocolError, 404, ""},
        {"http://127.0.0.1:1/", WebOutcome::ConnectionError, 0, ""},
        {"file:///etc/passwd", WebOutcome::ConnectionError, 0, ""},
        {"", WebOutcome::ConnectionError, 0, ""},
    };
    for (const auto& [url, outcome, status, body] : cases) {
        WebTransfer transfer = WebTransfer::Get(url);
        Finish(transfer);
        EXPECT_EQ(transfer.Outcome(), outcome) << url;
        EXPECT_EQ(transfer.Status(), status) << url;
        EXPECT_EQ(transfer.Body(), body) << url;
    }
    EXPECT_FALSE(WebTransfer::AnyInFlight());
}

}  // namespace
}  // namespace Ovyn
