/*
 * Tests the cloud client against a real server that can die at any moment. `StartServer` forks a
 * child that serves the fixture's folder, and `KillServer` ends it with SIGKILL, so that nothing
 * can be tidied up or flushed on the way out. The folder and the port in `address` outlive each
 * child, which lets a later server take over where the last one stopped. The clients live in the
 * test process and look the address up through the callback that `Options` gives them.
 */
#include <sys/wait.h>

#include <csignal>

#include "services/cloud/server/Server.h"
#include "support/CloudSupport.h"

namespace Ovyn::Cloud {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ClientTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so the server is gone before its folder is.
    ~ClientTest() override { KillServer(); }

    /// In a process of its own, on the port it had before.
    void StartServer(const std::optional<ServerCertificate>& certificate = {}) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        process = fork();
        if (process == 0) {
            // Ends the child after a minute even if the test process dies without killing it.
            alarm(60);
            try {
                Server server(address, folder.Path(), certificate);
                const std::uint16_t port = server.Port();
                // The port is sent only once the server is constructed, so the parent goes on when
                // there is something to connect to.
                if (write(ready[1], &port, sizeof port) > 0) server.ServeUntil({});
            } catch (const std::exception& error) {
                std::puts(error.what());
            }
            // Leaves without running the exit handlers and static destructors that the child
            // inherited from the test program.
            _exit(1);
        }
        // With the parent's copy closed, a child that fails before writing ends the pipe, and the
        // read below returns 0 instead of blocking.
        close(ready[1]);
        // The first start asks for port 0 and learns the real one here; later starts ask for that
        // same port.
        ASSERT_GT(read(ready[0], &address.Port, sizeof address.Port), 0);
        close(ready[0]);
    }

    void KillServer() {
        // Covers a failed fork as well: it leaves -1, and `kill` with -1 would signal every
        // process it may.
        if (process <= 0) return;
        kill(process, SIGKILL);
        // Waiting makes sure that the old process is gone before another takes its port and
        // folder.
        waitpid(std::exchange(process, 0), nullptr, 0);
    }

    ClientOptions Options(std::optional<Session> stored = {}, TlsOptions tls = {}) {
        // Reads `address` when called, so a client made early still sees a port that is learned
        // later.
        return {.Server = [this] { return address; }, .Tls = std::move(tls), .Stored = std::move(stored)};
    }

    ServerCertificate MakeCertificate(const std::string& name, const std::string& ip) const {
        const ServerCertificate files{folder.Path() / (name + ".pem"), folder.Path() / (name + ".key")};
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN={} "
            "-addext subjectAltName=IP:{} -out {} -keyout {} 2>/dev/null",
            name, ip, files.ChainFile.string(), files.KeyFile.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return files;
    }

    LogWatch log;
    TemporaryFolder folder;
    Address address{.Port = 0};
    pid_t process = 0;
};

TEST_F(ClientTest, AKilledServerLosesNothingAndListenersGoOnWithoutGapsOrRepeats) {
    StartServer();
    Client writer(Options()), reader(Options());
    std::vector<std::string> heard;
    reader.WatchChildren(kMessages, [&](const Reply& child) { heard.push_back(child.Value["Message"].AsString()); });
    ASSERT_FALSE(SignIn(writer).Failed());
    EXPECT_FALSE(Post(writer, "واحد").Failed());
    ASSERT_TRUE(PollUntil(reader, [&] { return heard.size() == 1; }));

    KillServer();
    // This message must fail for good: it is missing from the list expected at the end.
    EXPECT_THAT(Post(writer, "lost").Error, HasSubstr("No connection"));
    for (const char* text : {"two", "three"}) {
        StartServer();
        // A new client with the writer's session can post only if the account and session survived
        // the kill. Each server dies right after its post is answered, so the reader has to catch
        // up on both messages later.
        Client returning(Options(writer.CurrentSession()));
        EXPECT_FALSE(Post(returning, text).Failed());
        KillServer();
    }

    StartServer();
    EXPECT_FALSE(Post(writer, "four").Failed());
    PollUntil(reader, [&] { return heard.back() == "four"; });
    EXPECT_THAT(heard, ElementsAre("واحد", "two", "three", "four"));
}

TEST_F(ClientTest, OnlyATokenThatTheServerDisownsSignsThePlayerOut) {
    StartServer();
    // Leaves a port where nobody listens. Failing to connect says nothing about the token, so the
    // session has to stay; only the running server below can reject it.
    KillServer();
    Client client(Options(Session{{"somebody"}, "stale"}));
    EXPECT_TRUE(Post(client, "hello").Failed());
    ASSERT_TRUE(client.CurrentSession());

    StartServer();
    EXPECT_TRUE(Post(client, "hello").Failed());
    EXPECT_FALSE(client.CurrentSession());
}

TEST_F(ClientTest, AClientFindsAServerThatComesUpLater) {
    StartServer();
    KillServer();  // nobody listens on its port now
    const struct {
        const char* What;
        bool WatchesTheChat;
    } cases[] = {{"nothing watched", false}, {"an empty chat watched", true}};
    for (const auto& [what, watchesTheChat] : cases) {
        int connections = 0;
        ClientOptions options = Options();
        options.OnConnected = [&] { ++connections; };
        Client client(options);
        if (watchesTheChat) client.WatchChildren(kMessages, {});
        // The failed attempt comes first, so the connection counted below is one the client makes
        // without a new request.
        EXPECT_THAT(SignIn(client).Error, HasSubstr("No connection")) << what;

        StartServer();
        EXPECT_TRUE(PollUntil(client, [&] { return connections == 1; })) << what;
        EXPECT_FALSE(SignIn(client).Failed()) << what;
        KillServer();
    }
}

TEST_F(ClientTest, AnOversizedMessageEndsOnlyItsOwnConnection) {
    StartServer();
    Client client(Options());
    SignIn(client);
    EXPECT_THAT(Post(client, std::string(10 * kMaxRequestBytes, 'x')).Error, HasSubstr("No connection"));
    // Posting again with the same client shows that it connects anew and is still signed in.
    EXPECT_FALSE(Post(client, "short").Failed());
}

TEST_F(ClientTest, TlsAdmitsOnlyTheTrustedCertificateOfThatHost) {
    const ServerCertificate real = MakeCertificate("real", "127.0.0.1");
    const ServerCertificate forged = MakeCertificate("forged", "127.0.0.1");
    const ServerCertificate elsewhere = MakeCertificate("elsewhere", "127.0.0.9");
    // The failing cases differ from the first in one respect each. The forged certificate names
    // the right host but is not the trusted one; the one for elsewhere is trusted but names
    // another host; the last two keep the real certificate and change only the client's options.
    const struct {
        const char* What;
        ServerCertificate Served;
        TlsOptions Tls;
        bool Connects;
    } cases[] = {
        {"the trusted one", real, {true, real.ChainFile}, true},
        {"a forged one", forged, {true, real.ChainFile}, false},
        {"another host's", elsewhere, {true, elsewhere.ChainFile}, false},
        {"one that no authority signed", real, {true}, false},
        {"a plain client", real, {}, false},
    };
    for (const auto& attempt : cases) {
        StartServer(attempt.Served);
        Client client(Options({}, attempt.Tls));
        EXPECT_EQ(!SignIn(client).Failed(), attempt.Connects) << attempt.What;
        KillServer();
    }
}

}  // namespace
}  // namespace Ovyn::Cloud
