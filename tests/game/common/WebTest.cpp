/*
 * Sends web requests to a server on the same machine, which a test first fills through Answer and
 * then questions through Requests. Requests with handlers are finished by FinishTransfers, which
 * turns frames until nothing is in flight, while awaited ones go through Finish. GeoIpTest gives
 * the four location services that one server as their host and tells them apart by path, which
 * makes the order of the lookup visible.
 */
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"
#include "game/common/values/Ranges.h"
#include "game/common/web/LocationProviders.h"
#include "game/common/web/WebRequests.h"
#include "support/LoopbackWebServer.h"
#include "support/SceneTest.h"

namespace Ovyn::Networking {
namespace {

using Social::LocationInfo;

class WebTest : public SceneTest {
protected:
    ~WebTest() override {
        // The configuration and the logger's switch are global, so whatever a test changes here
        // would reach the next one.
        Config::Current() = Config::Defaults();
        Common::DebugLogger::ForceEnabled = false;
    }

    /// The server works in real time, so there is no bound in game time.
    static void FinishTransfers() {
        // Frames are turned before the first look at the transfers, and one more after the last
        // has ended, so that work left over from its completion gets a turn.
        do RunFrames(2);
        while (WebTransfer::AnyInFlight());
        RunFrames(1);
    }

    // Made anew for each test, so Requests starts out empty. A path without an Answer gives 404,
    // which several tests rely on.
    LoopbackWebServer server;
};

TEST(HttpGetRequest, JoinsItsParametersToTheAddress) {
    EXPECT_EQ(HttpGetRequest("x").FullUrl(), "x");
    const struct {
        const char* url;
        // The address is trimmed but parameter values are not, so the space of "1 " survives. A
        // question mark is added if there is none, and an existing query is continued with an
        // ampersand.
        const char* full;
    } cases[] = {{" x ", "x?a=1 &b=2"}, {"x?", "x?a=1 &b=2"}, {"x?k=v", "x?k=v&a=1 &b=2"}};
    for (auto [url, full] : cases) {
        EXPECT_EQ(HttpGetRequest().SetUrl(url).AddParameter("a", "1 ").AddParameter("b", "2").FullUrl(), full);
    }
}

TEST_F(WebTest, HandlersSetAfterSendingHearTheOutcome) {
    server.Answer("/range?id=1", R"({"Max": 4, "Unknown": 1})");
    std::vector<std::string> heard;
    for (const std::string& url : {server.Url("/range"), server.Url("/missing"), std::string()}) {
        HttpGetRequest request(url);
        // Sent before a handler is attached. That works because the outcome is delivered in a
        // later frame, which FinishTransfers turns after both handlers are in place.
        request.AddParameter("id", "1").Send();
        request.ThenJson<MinMax>(
            [&](MinMax range, int status) { heard.push_back(Fill("{0} {1}", range.Max, status)); });
        request.Catch([&](const std::string& error) { heard.push_back(error); });
        FinishTransfers();
    }
    // Three rounds give three entries, so exactly one handler ran for each request: the record
    // with its Max of 4, the 404, and the error for an empty address.
    EXPECT_THAT(heard, testing::ElementsAre("4 200", testing::HasSubstr("404"), testing::Not("")));
}

TEST_F(WebTest, ABodyThatIsNoJsonIsLoggedOrThrownAtTheAwait) {
    server.Answer("/", "<html>");
    const HttpGetRequest request = HttpGetRequest(server.Url()).ThenJson<MinMax>([](MinMax, int) { FAIL(); });
    request.Send();
    FinishTransfers();
    // With handlers there is no caller to throw to, so the parse error goes to the log and the
    // JSON handler stays silent.
    EXPECT_TRUE(Logged("line 1"));
    EXPECT_THROW(Finish(request.SendAsync<MinMax>()), JsonError);

    // A failed status is no exception for an awaited request: the caller gets the status together
    // with an empty record.
    const auto [status, record] = Finish(HttpGetRequest(server.Url("/missing")).SendAsync<MinMax>());
    EXPECT_EQ(status, 404);
    EXPECT_FALSE(record);
}

TEST_F(WebTest, PostsItsParametersAsAForm) {
    server.Answer("/form", "thanks", 201);
    std::string heard;
    // The request is a temporary that ends with this statement, so its handler has to live on with
    // the transfer.
    HttpPostRequest(server.Url("/form"))
        .AddParameter("name", "a&b ع")
        .AddParameter("name", "")
        .Then([&](const std::string& body, int status) { heard = Fill("{0} {1}", body, status); })
        .Send();
    FinishTransfers();
    EXPECT_EQ(heard, "thanks 201");
    EXPECT_EQ(server.Requests().at(0).Method, "POST");
    // The space becomes %20 and not a plus sign, and the Arabic letter its two UTF-8 bytes. The
    // repeated name is kept, even with an empty value.
    EXPECT_EQ(server.Requests().at(0).Body, "name=a%26b%20%D8%B9&name=");
}

TEST_F(WebTest, DownloadsAPictureAndRefusesAnythingElse) {
    Bitmap::Blank(3, 2).Save(folder.Path() / "picture.png");
    server.Answer("/picture", Files::ReadText(folder.Path() / "picture.png"));
    server.Answer("/text", "no picture");
    EXPECT_EQ(Finish(WebImageRequest(server.Url("/picture")).SendAsync())->Width(), 3);

    bool hasFailed = false;
    // The answer itself succeeds, so the failure heard here comes from a body that cannot be read
    // as a picture.
    WebImageRequest(server.Url("/text")).Catch([&](const std::string&) { hasFailed = true; }).Send();
    FinishTransfers();
    EXPECT_TRUE(hasFailed);
}

class GeoIpTest : public WebTest {
protected:
    // Listed in the order in which the lookup asks, so that index i belongs to services[i] in the
    // test below.
    static constexpr const char* kTargets[] = {"/", "/json/?apikey=secret-key",
                                               "/json/?fields=status,message,country,countryCode,city,lat,lon,timezone",
                                               "/geoip"};

    GeoIpTest() { Config::Current().GeoIp = {std::vector(4, server.Url()), "secret-key"}; }
    // Undone here and not in the test, so that it also happens when a check there throws.
    ~GeoIpTest() override { ::unsetenv("LC_ALL"); }

    static std::string Fetch(bool fallback) {
        const LocationInfo at = Finish(LocationInfo::FetchAsync(fallback));
        return fmt::format("{}|{}|{}|{}|{}|{}", at.City, at.Country, at.CountryCode, at.Latitude, at.Longitude,
                           at.TimeZone);
    }
};

TEST_F(GeoIpTest, ReadsEachFormatAndSkipsTheServicesThatFail) {
    const struct {
        const char* answer;
        const char* location;
        const char* failure;
        int failureStatus;
    } services[] = {
        {R"({"ip": "x", "country": "Jordan", "cc": "jo"})", "N/A|Jordan|jo|0|0|N/A", R"({"cc": ""})", 200},
        {R"({"country_code": "KW", "country_name": "Kuwait", "city": "Hawalli", "time_zone": "Asia/Kuwait",
             "latitude": 29.33, "longitude": 48})",
         "Hawalli|Kuwait|KW|29|48|Asia/Kuwait", "busy", 503},
        {R"({"status": "success", "country": "Oman", "countryCode": "OM", "city": "Sur", "lat": 22.5, "lon": 59.25,
             "timezone": "Asia/Muscat"})",
         "Sur|Oman|OM|22.5|59.25|Asia/Muscat", R"({"countryCode": "OM"})", 202},
        {R"({"country": "Egypt", "country_code": "EG", "city": "Giza", "latitude": 30, "longitude": 31.2,
             "timezone": "Africa/Cairo"})",
         "Giza|Egypt|EG|30|31|Africa/Cairo", "", 404},
    };
    // At the end of its round a service is switched to its failure, so round i passes i failing
    // services before the one that works. With i = 2 that makes three requests. An empty country
    // code, a 503, a 202 and a 404 all count as failures.
    for (int i = 0; i < 4; ++i) {
        const std::size_t before = server.Requests().size();
        server.Answer(kTargets[i], services[i].answer);
        EXPECT_EQ(Fetch(false), services[i].location);
        // Counted before the country code is fetched, since that lookup may send requests of its
        // own.
        EXPECT_EQ(server.Requests().size() - before, i + 1);
        EXPECT_EQ(Finish(Social::UserLocationProvider::GetCountryCodeAsync(false)),
                  Split(services[i].location, "|")[2]);
        server.Answer(kTargets[i], services[i].failure, services[i].failureStatus);
    }
    // With all four failing and no fallback asked for, the result is a placeholder with the code
    // XX and not an exception.
    EXPECT_EQ(Fetch(false), "N/A|N/A|XX|0|0|N/A");
}

TEST_F(GeoIpTest, WithoutHostsTheDevicesRegionStandsIn) {
    Config::Current() = Config::Defaults();
    ::setenv("LC_ALL", "ar_QA.UTF-8", 1);
    // The region QA is taken from the locale, whose name, rewritten as ar-QA, stands in for the
    // country.
    EXPECT_EQ(Fetch(true), "N/A|ar-QA|QA|0|0|N/A");
    ::setenv("LC_ALL", "C", 1);
    // The C locale names no region, so nothing is left to fall back on and the lookup throws.
    EXPECT_THROW(Fetch(true), std::runtime_error);
}

// Unlike a failed status, a malformed body is not skipped: the exception leaves after the first
// request and the other three services are not asked.
TEST_F(GeoIpTest, AnAnswerThatIsNoJsonEndsTheLookup) {
    server.Answer(kTargets[0], "<html>");
    EXPECT_THROW(Fetch(false), JsonError);
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST_F(GeoIpTest, TheDiagnosticCountsWorkingServicesAndNeverLogsTheKey) {
    Common::DebugLogger::ForceEnabled = true;
    // Just the second service gets an answer. The others meet the server's 404, hence 1/4 at the
    // end.
    server.Answer(kTargets[1], R"({"country_code": "KW"})");
    Finish(Social::UserLocationProvider::TestAllProviders());
    EXPECT_FALSE(Logged("secret-key"));
    EXPECT_TRUE(Logged("/json/?apikey=****"));
    EXPECT_TRUE(Logged("Test provider: MyIpJsonResponse, failed with response code: 404"));
    EXPECT_TRUE(Logged("failed with response code"));
    EXPECT_TRUE(Logged("Test Complete. Working providers: 1/4"));
}

}  // namespace
}  // namespace Ovyn::Networking
