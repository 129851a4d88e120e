/*
 * Drives the hub directly, without sockets: `Ask` serializes a request and passes it to `Receive`,
 * and the hub's send callback parses each reply into `inbox` under its connection number. Time is
 * the `now` that the tests pass in, and `Offload` decides when password hashing runs, so limits
 * and the order of replies can be tested without waiting. `tree` works on the same database as the
 * hub but past its rules, which lets a test prepare data and check what was really stored.
 */
#include "services/cloud/server/Hub.h"

#include <fstream>

#include "engine/core/Records.h"
#include "engine/core/Utf8.h"
#include "support/CloudSupport.h"

namespace Ovyn::Cloud {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HubTest : public testing::Test {
protected:
    /// The last reply to the request.
    Reply Ask(int connection, Operation operation, const std::string& path = "", const Json& value = {}) {
        const int id = ++lastId;
        // Each request comes one second after the last, so allowances that recover with time do so
        // a little between calls. `Receive` answers false for a connection to be dropped, which no
        // caller of `Ask` expects.
        EXPECT_TRUE(hub.Receive(connection, ToJson(Request{id, operation, path, value}).Dump(), ++now));
        const std::vector<Reply>& replies = inbox[connection];
        // A request that waits for held hashing has no reply yet. The blank one returned instead
        // still carries the id, by which the test finds the real reply later.
        return !replies.empty() && replies.back().Id == id ? replies.back() : Reply{id};
    }

    std::string SignIn(int connection) {
        return Ask(connection, Operation::SignInAnonymously).Value["Account"]["UserId"].AsString();
    }

    Reply Post(int connection, const Json& record) {
        return Ask(connection, Operation::Write, kMessages + NewPushKey(), record);
    }

    /// Hashing is held until the test runs it, at most two at a time.
    bool Offload(std::function<void()> work, std::function<void()> then) {
        // The comma operator keeps the order: the work, then its continuation, then the answer
        // that it was accepted.
        if (!holdsHashing) return work(), then(), true;
        // A refusal, which the hub has to pass on to the client as being busy.
        if (held.size() == 2) return false;
        held.emplace_back(std::move(work), std::move(then));
        return true;
    }

    void RunHeldHashing() {
        // The list is emptied before anything runs, because a continuation may lead the hub to
        // offload more, and adding to a vector while looping over it would invalidate the loop.
        for (auto& [work, then] : std::exchange(held, {})) work(), then();
    }

    // A watch sends its later values under the id of the request that began it, so this collects
    // them in the order they came.
    std::vector<Json> Heard(int connection, int id) {
        std::vector<Json> values;
        for (const Reply& reply : inbox[connection]) {
            if (reply.Id == id) values.push_back(reply.Value);
        }
        return values;
    }

    LogWatch log;
    TemporaryFolder folder;
    Database database{folder.Path() / "cloud.db"};
    Tree tree{database};
    std::map<int, std::vector<Reply>> inbox;
    bool holdsHashing = false;
    std::vector<std::pair<std::function<void()>, std::function<void()>>> held;
    // Declared after the database, the inbox and the held work, which its callbacks use: it is
    // constructed after them and destroyed before them.
    Hub hub{database,
            [this](int connection, std::string text) { inbox[connection].push_back(*Reply::Parse(text)); },
            {.ChatHistory = 5},
            std::bind_front(&HubTest::Offload, this)};
    int lastId = 0;
    double now = 0;
};

TEST_F(HubTest, TheTreeReadsBackAtEveryLevelAndPrunesEmptyBranches) {
    // The 0 is a value and stays; the empty object is none, so `none` is missing from what is read
    // back.
    tree.Write("a/b", Json::Parse(R"({"z": 0, "y": {"x": [1, 2]}, "none": {}})"));
    // A neighbour whose name begins like the branch. In ASCII "0" follows directly after "/", so a
    // range over everything below "a/" that reached one too far would take it in.
    tree.Write("a0", true);
    EXPECT_EQ(tree.Read("a").Dump(), R"({"b":{"z":0,"y":{"x":[1,2]}}})");
    // Writing below a leaf turns it into a branch, and its old value 0 is gone.
    tree.Write("a/b/z/deeper", "now a branch");
    EXPECT_EQ(tree.Read("a/b/z").Dump(), R"({"deeper":"now a branch"})");
    EXPECT_THROW(tree.Write("a", Json::Map{{"../x", 1}}), JsonError);
    EXPECT_TRUE(tree.Exists("a/b/y/x")) << "a refused write changes nothing";
    // Writing null deletes. `b` was the only child of `a`, so `a` goes too, while `a0` stays.
    tree.Write("a/b", {});
    EXPECT_FALSE(tree.Exists("a"));
    EXPECT_TRUE(tree.Exists("a0"));
}

TEST_F(HubTest, WhatNoRuleAllowsIsRefused) {
    const std::string me = SignIn(1), other = SignIn(2);
    ASSERT_FALSE(Ask(1, Operation::Write, kMessages + "mine", ChatRecord(me, "hello")).Failed());
    Json extraKey = ChatRecord(me, "hi");
    extraKey.Set("Admin", true);

    // Connection 1 is signed in as an ordinary user and connection 3 not at all. Each write is
    // meant to break one rule, with the rest of it kept valid where it can be, so that a refusal
    // points to that rule.
    const struct {
        const char* What;
        int Connection;
        std::string Path;
        Json Value;
    } writes[] = {
        {"post as another", 1, kMessages + "a", ChatRecord(other, "hi")},
        {"post without signing in", 3, kMessages + "a", ChatRecord("", "hi")},
        {"overwrite", 1, kMessages + "mine", ChatRecord(me, "changed")},
        {"edit one field", 1, kMessages + "mine/Message", "changed"},
        {"delete", 1, kMessages + "mine", {}},
        {"delete by an empty object", 1, kMessages + "mine", Json::Map()},
        {"wipe the chat", 1, kMessages, {}},
        {"wipe the root", 1, "", {}},
        {"block", 1, "Chat-Blocked-Users/" + other, 1},
        {"become admin", 1, "Chat-Settings/Chat-Admins/" + me, 1},
        {"climb", 1, kMessages + "../Chat-Settings", ChatRecord(me, "hi")},
        {"an empty step", 1, kMessages + "/a", ChatRecord(me, "hi")},
        {"a control character", 1, kMessages + "a\n", ChatRecord(me, "hi")},
        {"elsewhere", 1, "Storage/a", "hi"},
        {"a long text", 1, kMessages + "a", ChatRecord(me, std::string(601, 'x'))},
        {"more than a message", 1, kMessages + "a", extraKey},
    };
    // Both are compared because `stored` covers a single message, while a write that slipped
    // through could have landed elsewhere in the tree.
    const std::int64_t before = tree.LatestOrder();
    const Json stored = tree.Read(kMessages + "mine");
    for (const auto& write : writes) {
        EXPECT_TRUE(Ask(write.Connection, Operation::Write, write.Path, write.Value).Failed()) << write.What;
    }
    EXPECT_EQ(tree.LatestOrder(), before);
    EXPECT_EQ(tree.Read(kMessages + "mine"), stored);

    // An ordinary user may not read the admins, another player's block or the chat as a whole,
    // though a single message can be read, as a later test does.
    for (const std::string& path : {kAdminsPath, fmt::format("{}/{}", kBlockedUsersPath, other), kMessages}) {
        EXPECT_TRUE(Ask(1, Operation::Read, path).Failed()) << path;
    }
}

TEST_F(HubTest, AnAdminBlocksAndDeletesAndTheBlockedPlayerHearsAtOnce) {
    const std::string admin = SignIn(1), rude = SignIn(2), flag = kBlockedUsersPath + "/" + rude;
    // Written past the hub, since no client can do this: further down even an admin is refused
    // when making another one.
    tree.Write(kAdminsPath + "/" + admin, 1);
    const int watch = Ask(2, Operation::WatchValue, flag).Id;
    Ask(2, Operation::Write, kMessages + "a", ChatRecord(rude, "boo"));

    EXPECT_FALSE(Ask(1, Operation::Write, flag, 1).Failed());
    // A write without a value deletes.
    EXPECT_FALSE(Ask(1, Operation::Write, kMessages + "a").Failed());
    EXPECT_FALSE(tree.Exists(kMessages + "a"));
    EXPECT_TRUE(Ask(2, Operation::Write, kMessages + "b", ChatRecord(rude, "boo")).Failed());
    EXPECT_TRUE(Ask(2, Operation::Write, flag).Failed());
    EXPECT_TRUE(Ask(1, Operation::Write, kAdminsPath + "/" + rude, 1).Failed());

    // A second connection to the same file changes the data without the hub taking part, so the
    // hub has to be told to look.
    Database commandLine(folder.Path() / "cloud.db");
    Tree(commandLine).Write(flag, {});
    hub.NoticeOutsideChanges();
    // Null when the watch began, 1 from the block, and null again once the block was lifted from
    // outside.
    EXPECT_THAT(Heard(2, watch), ElementsAre(Json(), Json(1), Json()));
}

TEST_F(HubTest, ANewListenerGetsOnlyTheNewestChildren) {
    database.Transaction([&] {
        for (int i = 0; i < 150; ++i) tree.Write(kMessages + NewPushKey(), i);
    });
    // The children hold 0 to 149. The newest hundred arrive, oldest first, so the first is 50 and
    // the last 149.
    const std::vector<Json> heard = Heard(1, Ask(1, Operation::WatchChildren, kMessages).Id);
    ASSERT_EQ(heard.size(), kReplayedChildren);
    EXPECT_EQ(heard.front(), 50);
    EXPECT_EQ(heard.back(), 149);
}

TEST_F(HubTest, MalformedOversizedAndFloodingClientsAreDropped) {
    // Twenty nested arrays are well-formed JSON, so only a limit on depth can refuse them.
    const std::string deep = R"({"Value":)" + std::string(20, '[') + std::string(20, ']') + "}";
    // The value alone fills the limit, so the request around it goes beyond.
    const std::string huge = ToJson(Request{.Value = std::string(kMaxRequestBytes, 'x')}).Dump();
    // The byte 0xFF never occurs in UTF-8, and the second text is valid JSON with an id of the
    // wrong type.
    for (const std::string& text : {std::string("\xFF{"), std::string(R"({"Id": "one"})"), deep, huge}) {
        EXPECT_FALSE(hub.Receive(1, text, now)) << text.substr(0, 40);
    }
    // `now` stands still in this loop, so no allowance can recover; the bound of 1000 only ends
    // the loop if nothing is ever refused.
    int served = 0;
    while (served < 1000 && hub.Receive(2, ToJson(Request{.Op = Operation::Read}).Dump(), now)) ++served;
    EXPECT_LT(served, 1000);
}

TEST_F(HubTest, AnAddressThatIsDroppedAgainAndAgainIsLoggedOnceAMinute) {
    // All hundred are dropped at the same moment: the first is logged and 99 are only counted. The
    // next drop, 60 seconds later, is logged with that count.
    for (int connection = 1; connection <= 100; ++connection) {
        hub.Open(connection, "10.0.0.1");
        EXPECT_FALSE(hub.Receive(connection, "\xFF{", now));
    }
    int lines = 0;
    while (log.Take("of 10.0.0.1: a malformed request")) ++lines;
    EXPECT_EQ(lines, 1);
    now += 60;
    hub.Open(101, "10.0.0.1");
    hub.Receive(101, "\xFF{", now);
    EXPECT_TRUE(log.Take("(and 99 more in the last minute)"));
}

TEST_F(HubTest, AccountsAreProvenBySecretsThatAreNeverStored) {
    // Registered with a capital S and used below with a small one, so the case of an address must
    // not matter.
    const Json mine = ToJson(Credential::Email("Sara@example.test", "correct horse"));
    const std::string id = SignIn(1);
    const Json linked = Ask(1, Operation::Link, "", mine).Value;
    EXPECT_EQ(linked["Account"]["IsAnonymous"], false);

    SignIn(2);
    EXPECT_THAT(Ask(2, Operation::Link, "", mine).Error, HasSubstr("associated with a different user"));
    EXPECT_TRUE(Ask(2, Operation::SignIn, "", ToJson(Credential::Email("sara@example.test", "wrong horse"))).Failed());
    EXPECT_TRUE(Ask(2, Operation::Resume, "", id).Failed()) << "the public id proves nothing";
    const Json again =
        Ask(2, Operation::SignIn, "", ToJson(Credential::Email("sara@example.test", "correct horse"))).Value;
    // Linking kept the id of the anonymous account, so whoever signs in with the credential gets
    // that same user.
    EXPECT_EQ(again["Account"]["UserId"], id);

    Ask(1, Operation::SignOut);
    // Signing out ends the session of connection 1, while connection 2 holds another token for the
    // same user.
    EXPECT_TRUE(Ask(1, Operation::Resume, "", linked["Token"]).Failed());
    // The password and a token still in use are looked for as raw bytes in the log and in each
    // file of the folder, including what the database keeps beside its main file.
    for (const std::string& secret : {std::string("correct horse"), again["Token"].AsString()}) {
        EXPECT_FALSE(log.Take(secret));
        for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
            const std::string bytes = (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
            EXPECT_EQ(bytes.find(secret), bytes.npos) << file.path();
        }
    }
}

TEST_F(HubTest, AUserKeepsOnlyTheNewestSessions) {
    const Json sara = ToJson(Credential::Email("sara@example.test", "correct horse"));
    const std::string first = Ask(1, Operation::CreateAccount, "", sara).Value["Token"].AsString();
    std::string last;
    // Creating the account made one session and these make 16 more. Of the 17 the oldest has to
    // go, which leaves the 16 counted below.
    for (int i = 0; i < 16; ++i) last = Ask(1, Operation::SignIn, "", sara).Value["Token"].AsString();
    EXPECT_EQ(Ask(2, Operation::Resume, "", first).Error, kUnknownSession);
    EXPECT_FALSE(Ask(2, Operation::Resume, "", last).Failed());
    EXPECT_EQ(database.Number("SELECT count(*) FROM sessions"), 16);
}

TEST_F(HubTest, TheServerStampsTheTimeAndBoundsTheSendersNameAndFlag) {
    using namespace std::chrono;
    const std::string me = SignIn(1);
    const std::string longName = "مشرف الدردشة الرسمي للعبة كلها";
    Json forged = ChatRecord(me, "hi");
    forged.Set("SenderName", longName);
    forged.Set("SenderFlag", "<b>");
    forged.Set("TimeSent", Json::Map{{"Timestamp", 4'102'444'800'000}});  // in 2100
    const auto msNow = [] { return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(); };
    // Taken before the write, and compared with the clock after it, so the stamp must lie between
    // the two.
    const std::int64_t before = msNow();
    ASSERT_FALSE(Ask(1, Operation::Write, kMessages + "a", forged).Failed());
    const Json stamped = tree.Read(kMessages + "a");
    EXPECT_GE(stamped["TimeSent"]["Timestamp"].AsInt64(), before);
    EXPECT_LE(stamped["TimeSent"]["Timestamp"].AsInt64(), msNow());
    // Cut at 20 characters, not bytes: Arabic letters take two bytes each in UTF-8, and a cut by
    // bytes could split one.
    EXPECT_EQ(stamped["SenderName"], Utf8::Substring(longName, 0, 20));
    EXPECT_EQ(stamped["SenderFlag"], "_unknown");
    EXPECT_EQ(stamped["Message"], "hi");

    // Until now the user had no name, so the one in the record was used, shortened. With a name in
    // the profile, the record's "Admin" is ignored.
    Ask(1, Operation::UpdateProfile, "", ToJson(User{.DisplayName = "Sara"}));
    Json admin = ChatRecord(me, "hi");
    admin.Set("SenderName", "Admin");
    ASSERT_FALSE(Ask(1, Operation::Write, kMessages + "b", admin).Failed());
    EXPECT_EQ(tree.Read(kMessages + "b/SenderName"), "Sara") << "the name the user has given";
    EXPECT_EQ(tree.Read(kMessages + "b/SenderFlag"), "JO");
}

TEST_F(HubTest, AllowancesOutliveTheConnectionsThatSpendThem) {
    hub.Open(1, "10.0.0.1");
    const Json session = Ask(1, Operation::SignInAnonymously).Value;
    const std::string me = session["Account"]["UserId"].AsString();
    int posted = 0;
    while (posted < 100 && !Post(1, ChatRecord(me, "spam")).Failed()) ++posted;
    EXPECT_LT(posted, 20);
    // The user comes back on another connection from another address and is still refused, so the
    // message allowance belongs to the user. A minute later it has recovered.
    hub.Forget(1);
    hub.Open(2, "10.0.0.9");
    Ask(2, Operation::Resume, "", session["Token"]);
    EXPECT_THAT(Post(2, ChatRecord(me, "again")).Error, HasSubstr("Too many messages"));
    now += 60;
    EXPECT_FALSE(Post(2, ChatRecord(me, "a minute later")).Failed());

    int made = 0;
    // A new connection for each account, with one address for all of them: the limit has to count
    // by address.
    for (int connection = 10; made < 50; ++connection, ++made) {
        hub.Open(connection, "10.0.0.2");
        if (Ask(connection, Operation::SignInAnonymously).Failed()) break;
    }
    EXPECT_LT(made, 20);
    hub.Open(3, "10.0.0.2");
    // Other ways of getting an account draw on the same allowance. Signing in with an unknown
    // credential of this kind, below, is one of them.
    for (const Credential& credential :
         {Credential::Email("new@example.test", "a password"), {"other", "me", "x y z w"}}) {
        EXPECT_THAT(Ask(3, Operation::CreateAccount, "", ToJson(credential)).Error, HasSubstr("Too many accounts"));
    }
    EXPECT_THAT(Ask(3, Operation::SignIn, "", ToJson(Credential{"other", "me", "x y z w"})).Error,
                HasSubstr("Too many accounts"));
    hub.Open(4, "10.0.0.3");
    EXPECT_FALSE(Ask(4, Operation::SignInAnonymously).Failed()) << "another address";

    const std::string read = ToJson(Request{.Op = Operation::Read, .Path = kMessages + "a"}).Dump();
    hub.Open(5, "10.0.0.4");
    // Calls `Receive` directly rather than `Ask`, so that `now` stands still and no allowance
    // recovers between requests.
    int served = 0;
    while (served < 1000 && hub.Receive(5, read, now)) ++served;
    EXPECT_LT(served, 1000);
    hub.Open(6, "10.0.0.4");
    // The very first request of this connection is refused, because the requests before it used up
    // what the address had.
    EXPECT_FALSE(hub.Receive(6, read, now)) << "a new connection of the same address";
    hub.Open(7, "10.0.0.5");
    EXPECT_TRUE(hub.Receive(7, read, now));
}

TEST_F(HubTest, TheHistoryKeepsTheNewestMessages) {
    const std::string me = SignIn(1);
    // The fixture's hub keeps a history of 5, so of the messages 0 to 7 the first three are
    // removed.
    for (int i = 0; i < 8; ++i) Post(1, ChatRecord(me, std::to_string(i)));
    std::vector<std::string> kept;
    for (const Tree::Child& child : tree.Children(kChatPath, 0, 100)) kept.push_back(child.Value["Message"].AsString());
    EXPECT_THAT(kept, ElementsAre("3", "4", "5", "6", "7"));
}

TEST_F(HubTest, PasswordsAreHashedAsideAndTheirClientsAnsweredInOrder) {
    const Credential sara = Credential::Email("sara@example.test", "correct horse");
    const std::string saraId = Ask(1, Operation::CreateAccount, "", ToJson(sara)).Value["Account"]["UserId"].AsString();
    ASSERT_FALSE(saraId.empty());
    // Set only after the account exists, since the test needs its id at once.
    holdsHashing = true;
    // This sign-in and the one on connection 3 fill the two places for held work, so the one on
    // connection 5 is refused as busy.
    const int wrong = Ask(2, Operation::SignIn, "", ToJson(Credential::Email(sara.Subject, "wrong horse"))).Id;
    // Needs no hashing itself, but must wait behind the sign-in on its connection, or the replies
    // would come out of order.
    const int readAfter = Ask(2, Operation::Read, kMessages + "a").Id;
    const int right = Ask(3, Operation::SignIn, "", ToJson(sara)).Id;
    // Connection 3 is not signed in yet; the post can succeed only if it is handled after the held
    // sign-in.
    const int post = Post(3, ChatRecord(saraId, "hi")).Id;
    EXPECT_TRUE(inbox[2].empty() && inbox[3].empty()) << "nothing is answered before its hash";
    EXPECT_FALSE(Ask(4, Operation::Read, kMessages + "a").Failed());
    EXPECT_EQ(inbox[4].size(), 1) << "others are answered meanwhile";
    EXPECT_THAT(Ask(5, Operation::SignIn, "", ToJson(sara)).Error, HasSubstr("busy"));

    RunHeldHashing();
    ASSERT_EQ(inbox[2].size(), 2);
    EXPECT_EQ(inbox[2][0].Id, wrong);
    EXPECT_THAT(inbox[2][0].Error, HasSubstr("wrong"));
    EXPECT_EQ(inbox[2][1].Id, readAfter);
    ASSERT_EQ(inbox[3].size(), 2);
    EXPECT_EQ(inbox[3][0].Id, right);
    EXPECT_FALSE(inbox[3][0].Failed());
    EXPECT_EQ(inbox[3][1].Id, post);
    EXPECT_FALSE(inbox[3][1].Failed()) << "posted as the user who has signed in";

    Ask(6, Operation::SignIn, "", ToJson(sara));
    // The client leaves while its hash is held, so the continuation runs for a connection that the
    // hub has forgotten.
    hub.Forget(6);
    RunHeldHashing();
    EXPECT_TRUE(inbox[6].empty()) << "a client that has gone is not answered";
}

}  // namespace
}  // namespace Ovyn::Cloud
