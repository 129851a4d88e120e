#include "services/cloud/server/Hub.h"

#include <fstream>

#include "engine/core/Records.h"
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
        EXPECT_TRUE(hub.Receive(connection, ToJson(Request{id, operation, path, value}).Dump(), ++now));
        const std::vector<Reply>& replies = inbox[connection];
        return !replies.empty() && replies.back().Id == id ? replies.back() : Reply{id};
    }

    std::string SignIn(int connection) {
        return Ask(connection, Operation::SignInAnonymously).Value["Account"]["UserId"].AsString();
    }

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
    Hub hub{database, [this](int connection, std::string text) { inbox[connection].push_back(*Reply::Parse(text)); }};
    int lastId = 0;
    double now = 0;
};

TEST_F(HubTest, TheTreeReadsBackAtEveryLevelAndPrunesEmptyBranches) {
    tree.Write("a/b", Json::Parse(R"({"z": 0, "y": {"x": [1, 2]}, "none": {}})"));
    tree.Write("a0", true);
    EXPECT_EQ(tree.Read("a").Dump(), R"({"b":{"z":0,"y":{"x":[1,2]}}})");
    tree.Write("a/b/z/deeper", "now a branch");
    EXPECT_EQ(tree.Read("a/b/z").Dump(), R"({"deeper":"now a branch"})");
    EXPECT_THROW(tree.Write("a", Json::Map{{"../x", 1}}), JsonError);
    EXPECT_TRUE(tree.Exists("a/b/y/x")) << "a refused write changes nothing";
    tree.Write("a/b", {});
    EXPECT_FALSE(tree.Exists("a"));
    EXPECT_TRUE(tree.Exists("a0"));
}

TEST_F(HubTest, WhatNoRuleAllowsIsRefused) {
    const std::string me = SignIn(1), other = SignIn(2);
    ASSERT_FALSE(Ask(1, Operation::Write, kMessages + "mine", ChatRecord(me, "hello")).Failed());
    Json extraKey = ChatRecord(me, "hi");
    extraKey.Set("Admin", true);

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
    const std::int64_t before = tree.LatestOrder();
    for (const auto& write : writes) {
        EXPECT_TRUE(Ask(write.Connection, Operation::Write, write.Path, write.Value).Failed()) << write.What;
    }
    EXPECT_EQ(tree.LatestOrder(), before);
    EXPECT_EQ(tree.Read(kMessages + "mine"), ChatRecord(me, "hello"));

    for (const std::string& path : {kAdminsPath, fmt::format("{}/{}", kBlockedUsersPath, other), kMessages}) {
        EXPECT_TRUE(Ask(1, Operation::Read, path).Failed()) << path;
    }
}

TEST_F(HubTest, AnAdminBlocksAndDeletesAndTheBlockedPlayerHearsAtOnce) {
    const std::string admin = SignIn(1), rude = SignIn(2), flag = kBlockedUsersPath + "/" + rude;
    tree.Write(kAdminsPath + "/" + admin, 1);
    const int watch = Ask(2, Operation::WatchValue, flag).Id;
    Ask(2, Operation::Write, kMessages + "a", ChatRecord(rude, "boo"));

    EXPECT_FALSE(Ask(1, Operation::Write, flag, 1).Failed());
    EXPECT_FALSE(Ask(1, Operation::Write, kMessages + "a").Failed());
    EXPECT_FALSE(tree.Exists(kMessages + "a"));
    EXPECT_TRUE(Ask(2, Operation::Write, kMessages + "b", ChatRecord(rude, "boo")).Failed());
    EXPECT_TRUE(Ask(2, Operation::Write, flag).Failed());
    EXPECT_TRUE(Ask(1, Operation::Write, kAdminsPath + "/" + rude, 1).Failed());

    Database commandLine(folder.Path() / "cloud.db");
    Tree(commandLine).Write(flag, {});
    hub.NoticeOutsideChanges();
    EXPECT_THAT(Heard(2, watch), ElementsAre(Json(), Json(1), Json()));
}

TEST_F(HubTest, ANewListenerGetsOnlyTheNewestChildren) {
    database.Transaction([&] {
        for (int i = 0; i < 150; ++i) tree.Write(kMessages + NewPushKey(), i);
    });
    const std::vector<Json> heard = Heard(1, Ask(1, Operation::WatchChildren, kMessages).Id);
    ASSERT_EQ(heard.size(), kReplayedChildren);
    EXPECT_EQ(heard.front(), 50);
    EXPECT_EQ(heard.back(), 149);
}

TEST_F(HubTest, MalformedOversizedAndFloodingClientsAreDropped) {
    const std::string deep = R"({"Value":)" + std::string(20, '[') + std::string(20, ']') + "}";
    const std::string huge = ToJson(Request{.Value = std::string(kMaxRequestBytes, 'x')}).Dump();
    for (const std::string& text : {std::string("\xFF{"), std::string(R"({"Id": "one"})"), deep, huge}) {
        EXPECT_FALSE(hub.Receive(1, text, now)) << text.substr(0, 40);
    }
    int served = 0;
    while (served < 1000 && hub.Receive(2, ToJson(Request{.Op = Operation::Read}).Dump(), now)) ++served;
    EXPECT_LT(served, 1000);
}

TEST_F(HubTest, AccountsAreProvenBySecretsThatAreNeverStored) {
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
    EXPECT_EQ(again["Account"]["UserId"], id);

    Ask(1, Operation::SignOut);
    EXPECT_TRUE(Ask(1, Operation::Resume, "", linked["Token"]).Failed());
    for (const std::string& secret : {std::string("correct horse"), again["Token"].AsString()}) {
        EXPECT_FALSE(log.Take(secret));
        for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
            const std::string bytes = (std::ostringstream() << std::ifstream(file.path()).rdbuf()).str();
            EXPECT_EQ(bytes.find(secret), bytes.npos) << file.path();
        }
    }
}

}  // namespace
}  // namespace Ovyn::Cloud
