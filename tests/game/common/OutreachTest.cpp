/*
 * Checks what leaves the game: analytics events, the report of where an installation came from,
 * and the addresses opened for store pages. Events are read back from the journal files that the
 * analytics write, and links go to a function set by the test instead of a browser. Both hooks are
 * static, so the fixture clears the readiness check before each test and the opener after it.
 */
#include "engine/core/Strings.h"
#include "engine/platform/Config.h"
#include "engine/platform/EventJournal.h"
#include "engine/platform/Files.h"
#include "engine/platform/Links.h"
#include "game/common/outreach/AnalyticsMan.h"
#include "game/common/outreach/InstallReferrerLogger.h"
#include "game/common/outreach/RateUsManager.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

using testing::ElementsAre;

class OutreachTest : public GameTest {
protected:
    OutreachTest() { AnalyticsMan::AreOnlineServicesReady = nullptr; }
    ~OutreachTest() override { Links::SetOpener({}); }

    /// Each event as its name and its parameters.
    static std::vector<std::string> EventsOf(const EventJournal& journal) {
        // A journal that has received no event may have no file yet, which counts as empty.
        if (!Files::Exists(journal.File())) return {};
        std::vector<std::string> events;
        for (const std::string& line : Split(Trim(Files::ReadText(journal.File())), "\n")) {
            const Json event = Json::Parse(line);
            events.push_back(event["event"].AsString() + " " + event["parameters"].Dump());
        }
        return events;
    }
};

TEST_F(OutreachTest, TheAppAnalyticsGetConvertedValuesAndOnlyWhileReady) {
    // No readiness check is set at this point, so the event reaches the engine's journal but not
    // the app's.
    AnalyticsMan::LogEvent("early");
    AnalyticsMan::AreOnlineServicesReady = [] { return true; };
    AnalyticsMan::LogEvent("car_bought", "car_id", "Sedan");
    AnalyticsMan::LogEvent("mixed", {{"value", {}}, {"id", 5}, {"speed", 1.5f}, {"ratio", 0.25}});

    EXPECT_THAT(EventsOf(kEngineAnalytics), ElementsAre("early null", R"(car_bought {"car_id":"Sedan"})",
                                                        R"(mixed {"value":null,"id":5,"speed":1.5,"ratio":0.25})"));
    // Null and float values arrive here as strings, while integers and doubles stay numbers.
    EXPECT_THAT(EventsOf(kAppAnalytics), ElementsAre(R"(car_bought {"car_id":"Sedan"})",
                                                     R"(mixed {"value":"null","id":5,"speed":"1.5","ratio":0.25})"));
}

TEST_F(OutreachTest, AnInstallationIsReportedOnce) {
    // The leading question marks are skipped and the last of two equal keys wins. "%20" is
    // decoded, but the plus sign and the cut-off "%2" stay as they are. Values are split at the
    // first equals sign, which gives "c=d", and the absent medium is reported as null.
    Config::Current().Store.InstallReferrer = "??utm_source=x&utm_source=a%20b+c%2&&flag&utm_campaign=c=d";
    const Ref<SceneObject> first = Make<InstallReferrerLogger>().Node();
    RunFrames(3);
    first->DestroyNow();
    const Ref<SceneObject> second = Make<InstallReferrerLogger>().Node();
    RunFrames(3);

    // The second logger finds the installation already reported and removes its own object without
    // adding an event.
    EXPECT_FALSE(second);
    EXPECT_THAT(EventsOf(kEngineAnalytics),
                ElementsAre(testing::StartsWith(R"(cross_promo_install {"value":"c=d","source":"a b+c%2",)"
                                                R"("medium":null,"campaign":"c=d","version":")")));
}

TEST_F(OutreachTest, AMissingOrMalformedReplyLeavesItToTheNextRun) {
    InstallReferrerLogger& logger = Make<InstallReferrerLogger>();
    RunFrames(3);
    logger.OnInfoReceived("12|utm_source=a");
    EXPECT_TRUE(Logged("Invalid combined Info!, info: 12|utm_source=a"));
    // The report is not marked as done, so a later run can still send it.
    EXPECT_FALSE(InstallReferrerLogger::Logged());
    EXPECT_TRUE(EventsOf(kEngineAnalytics).empty());
}

TEST_F(OutreachTest, OpensStorePages) {
    std::vector<std::string> opened;
    Links::SetOpener([&](const std::string& address) {
        opened.push_back(address);
        // Refusing the "market" addresses acts out a device without the store app.
        return !address.starts_with("market");
    });
    Common::Util::OpenStoreHelper store{.AndroidAppId = "app", .Campaign = "c"};
    store.OpenStore();
    EXPECT_TRUE(opened.empty()) << "no store is set";

    Config::Current().Store.Host = "localhost";
    store.OpenStore();
    store.AndroidReferrer = "s";
    store.OpenStore();
    store.OpenViaUrlOnly = false;
    store.OpenStore();
    RateUsManager::Instance()->DirectlyOpen();

    const std::string page = "https://localhost/store/apps/details?id=";
    // The first address has no referrer, because a campaign alone adds none. In the second, "="
    // and "&" are escaped, so the whole query travels as one value. With OpenViaUrlOnly off, the
    // app's address is tried first and the web page follows once that is refused.
    EXPECT_THAT(opened, ElementsAre(page + "app",
                                    page + "app&referrer=utm_source%3Ds%26utm_medium%3Dcrosspromo%26utm_campaign%3Dc",
                                    "market://details?id=app", page + "app", page + "com.ovyn.drift"));
    EXPECT_TRUE(Logged("Failed to open native android store"));
}

}  // namespace
}  // namespace Ovyn
