/*
 * Drives accounts and database requests through the cloud client and checks most answers as short
 * texts. The callbacks write into one string, and Outcome waits for it, returns it and clears it,
 * so these requests are made and answered one at a time. Tests that need the services go online
 * first, while one makes its requests before that and expects them to fail. A request that is
 * refused must come back as a failure, not as a value.
 */
#include "game/online/cloud/CloudSystem.h"
#include "game/online/cloud/DatabaseHelper.h"
#include "support/CloudGameTest.h"
#include "support/Needed.h"

namespace Ovyn::Cloud {
namespace {

using Authentication::CloudAuthClient;

const std::string kSetting = "Chat-Settings/Messages-Before-Ads";
const std::string kEmail = "sara@example.org";
const std::string kPassword = "a long password";

// A record as the database stores it; Describe names the field, so a map with Most set to 4 can be
// read into it.
struct Limits {
    int Most = 0;

    static void Describe(Description<Limits>& type) { OVYN_FIELDS(type, Most); }
};

/// Requests are given `ok` and `failed`, which note the word and their argument for `Outcome`.
class CloudTest : public CloudGameTest {
protected:
    struct Note {
        // A reference, so copies of a note handed to requests still write to the fixture's string,
        // and the call operators can be const.
        std::string& Into;
        std::string Word;

        void operator()() const { Into = Word; }
        void operator()(const auto& value) const { Into = fmt::format("{} {}", Word, value); }
    };

    std::string Outcome() {
        WaitUntil([this] { return !outcome.empty(); });
        // Emptied on reading, or the next wait would end at once on the old answer.
        return std::exchange(outcome, "");
    }

    static std::string UserId() { return Needed(Auth().CurrentUser()).UserId; }

    std::string outcome;
    const Note ok{outcome, "ok"};
    const Note failed{outcome, "failed"};
};

TEST_F(CloudTest, AFirstRunMakesOneAccountThoughAnotherAnswerComesFirst) {
    const Object listener;
    std::vector<std::string> announced;
    CloudAuthClient::OnPlayerSignedIn.Subscribe(listener, [&] { announced.push_back(UserId()); });
    Auth();
    CloudSystem::Client()->Read(kSetting, {});
    ASSERT_NO_FATAL_FAILURE(GoOnline());
    ASSERT_TRUE(WaitUntil([] { return !CloudSystem::Client()->HasRequestsInFlight(); }));
    RunFrames(2);
    // Two announcements are expected, both of the same account; a second account would show as a
    // different id.
    EXPECT_THAT(announced, testing::ElementsAre(UserId(), UserId()));
}

TEST_F(CloudTest, RequestsFailBeforeTheServicesHaveStarted) {
    EXPECT_FALSE(Auth().IsAuthenticated());
    // Each request has to call failed as well as log, since a caller would otherwise wait for an
    // answer that never comes.
    Auth().SignInWithEmailAndPassword(kEmail, kPassword, ok, failed);
    EXPECT_TRUE(Logged(":SignInWithEmailAndPassword : AuthClient is not initialized."));
    EXPECT_EQ(Outcome(), "failed");
    Auth().GetPlayerToken(ok, failed);
    EXPECT_TRUE(Logged(":GetPlayerToken : Encountered an error"));
    EXPECT_EQ(Outcome(), "failed");
    DatabaseHelper::GetInt(kSetting, ok, failed);
    EXPECT_TRUE(Logged(":GetInt : No internet connection available"));
    EXPECT_EQ(Outcome(), "failed");
}

TEST_F(CloudTest, ALinkedAddressLeadsBackToItsAccountAndToNoOther) {
    ASSERT_NO_FATAL_FAILURE(GoOnline());
    const std::string first = UserId();
    Auth().LinkEmailAndPassword(kEmail, kPassword, ok, failed);
    EXPECT_EQ(Outcome(), "ok");

    const Object listener;
    // SignOut takes no callback here, so the event reports through ok instead.
    CloudAuthClient::OnPlayerSignedOut.Subscribe(listener, ok);
    Auth().SignOut();
    EXPECT_EQ(Outcome(), "ok");
    EXPECT_FALSE(Auth().IsAuthenticated());

    Auth().CreateAccountWithEmailAndPassword("omar@example.org", kPassword, ok, failed);
    EXPECT_EQ(Outcome(), "ok");
    EXPECT_NE(UserId(), first);
    Auth().LinkEmailAndPassword(kEmail, kPassword, ok, failed);
    // The argument tells the two refusals apart: true for an address that already has an account,
    // false for one that is malformed.
    EXPECT_EQ(Outcome(), "failed true");
    Auth().LinkEmailAndPassword("no address", kPassword, ok, failed);
    EXPECT_EQ(Outcome(), "failed false");
    EXPECT_TRUE(Logged(":LinkWithCredential : Encountered an error"));
    Auth().SignInWithEmailAndPassword(kEmail, "not the password", ok, failed);
    EXPECT_EQ(Outcome(), "failed");
    EXPECT_TRUE(Logged(":SignInWithEmailAndPassword : Encountered an error"));

    Auth().SignInWithCredential(Credential::Email(kEmail, kPassword), "Sara", "https://example.org/sara", ok, failed);
    EXPECT_EQ(Outcome(), "ok");
    EXPECT_EQ(UserId(), first);
    EXPECT_EQ(Needed(Auth().CurrentUser()).DisplayName, "Sara");

    const std::string token = Needed(CloudSystem::Client()->CurrentSession()).Token;
    Auth().GetPlayerToken(ok, failed);
    EXPECT_EQ(Outcome(), "ok " + token);
    EXPECT_FALSE(Logged(token) || Logged(kPassword));
}

TEST_F(CloudTest, AReadGivesWhatIsStoredOrFails) {
    ASSERT_NO_FATAL_FAILURE(GoOnline());
    // An empty value does not exist, yet reading it as a record succeeds with none. A stored 0
    // does exist, 2.6 is rounded to 3, and 5,000,000,000 fails because it exceeds the
    // 2,147,483,647 that an int can hold.
    const struct {
        Json Stored;
        const char *Exists, *Int, *Record;
    } cases[] = {{Json(), "ok false", "failed", "ok none"}, {0, "ok true", "ok 0", "failed"},
                 {2.6, "ok true", "ok 3", "failed"},        {5'000'000'000, "ok true", "failed", "failed"},
                 {"many", "ok true", "failed", "failed"},   {Json::Map{{"Most", 4}}, "ok true", "failed", "ok 4"}};
    for (const auto& given : cases) {
        SCOPED_TRACE(given.Stored.Dump());
        Store(kSetting, given.Stored);
        DatabaseHelper::CheckIfReferenceExists(kSetting, ok, failed);
        EXPECT_EQ(Outcome(), given.Exists);
        DatabaseHelper::GetInt(kSetting, ok, failed);
        EXPECT_EQ(Outcome(), given.Int);
        DatabaseHelper::GetDataFromLocation<Limits>(
            kSetting, [this](std::shared_ptr<Limits> limits) { limits ? ok(limits->Most) : ok("none"); }, failed);
        EXPECT_EQ(Outcome(), given.Record);
    }
    EXPECT_TRUE(Logged("Request is faulted, location: " + kSetting));
}

TEST_F(CloudTest, AListenerFollowsWritesAndARefusalIsNeverAnAnswer) {
    ASSERT_NO_FATAL_FAILURE(GoOnline());
    const std::string flag = "Chat-Blocked-Users/somebody";
    DatabaseHelper::CheckIfReferenceExists(flag, ok, failed, /*subscribeToValueChanges=*/true);
    EXPECT_EQ(Outcome(), "failed");
    EXPECT_TRUE(Logged("Encountered a Database error."));
    for (const std::string& location : {flag, std::string()}) {
        DatabaseHelper::SetValue(location, 1, ok, failed);
        EXPECT_EQ(Outcome(), "failed");
        EXPECT_TRUE(Logged(":SetIntValue : "));
    }

    // Listing the user here is what turns the same check from a failure into an answer.
    Store("Chat-Settings/Chat-Admins/" + UserId(), 1);
    DatabaseHelper::CheckIfReferenceExists(flag, ok, failed, /*subscribeToValueChanges=*/true);
    EXPECT_EQ(Outcome(), "ok false");
    // The write is given no success callback, so the word ok can only come from the listener set
    // up above.
    DatabaseHelper::SetValue(flag, 1, {}, failed);
    EXPECT_EQ(Outcome(), "ok true");
    // An empty value removes the entry, and the same listener reports that it is gone.
    DatabaseHelper::SetValue(flag, {}, {}, failed);
    EXPECT_EQ(Outcome(), "ok false");
}

}  // namespace
}  // namespace Ovyn::Cloud
