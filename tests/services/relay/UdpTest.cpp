/*
 * Runs a server and its clients over real UDP sockets on loopback, to check delivery over a bad
 * link, limits, timeouts and the causes of disconnection. One thread drives it all: RunUntil
 * serves the server and polls the clients it is given, and a client left out of that list plays
 * one that has stalled. A test calls Listen first, since this sets the address to dial, and then
 * Meet or its own connects. Durations are measured on the real clock, so the bounds leave some
 * slack.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <thread>

#include "engine/core/Log.h"
#include "services/relay/server/Server.h"
#include "support/LossyProxy.h"
#include "support/Needed.h"
#include "support/Witness.h"

namespace Ovyn::Relay {
namespace {

using namespace std::chrono_literals;

/// A server and two clients on loopback, in real time.
class UdpTest : public testing::Test {
protected:
    void Listen(std::chrono::milliseconds silenceTimeout = 10s) { Listen({.SilenceTimeout = silenceTimeout}); }

    // Replaces any clock in the options with the fixture's shifted one. Port 0 lets the system
    // pick a free port, so the address is known only once the server listens.
    void Listen(ServerOptions options) {
        options.Now = [this] { return ServerTime(); };
        server = Server::Listen({.Port = 0}, std::move(options));
        address = Address{.Port = server->Port()}.ToString();
    }

    /// Runs the server and the given clients until the condition holds; false when it never does.
    bool RunUntil(const std::function<bool()>& condition, const std::vector<Client*>& clients) {
        // Gives up after 40 s. The condition is checked before each round, so nothing runs if it
        // already holds, and the server is skipped once a test has destroyed it.
        for (const double deadline = clock() + 40; !condition() && clock() < deadline;) {
            if (server) server->Serve();
            for (Client* client : clients) client->Poll();
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    }

    bool RunUntil(const std::function<bool()>& condition) { return RunUntil(condition, {&host, &guest}); }

    // The guest's link is passed in so that it can lead through a proxy or carry its own options.
    // The room must exist before the guest asks for it, so each step waits for the one before, and
    // the first failure ends the chain.
    bool Meet(std::unique_ptr<Link> guestsLink) {
        host.Connect(Dial(address), "1");
        guest.Connect(std::move(guestsLink), "1");
        RunUntil([&] { return host.IsConnectedAndReady() && guest.IsConnectedAndReady(); });
        return host.CreateRoom("room", {}) && RunUntil([&] { return host.InRoom(); }) && guest.JoinRoom("room") &&
               RunUntil([&] { return guest.InRoom(); });
    }

    // Polls just the host and the guest, so the client must be one of these two. The disconnection
    // is the last thing a client reports, which is why the last piece of news is taken.
    std::string FateOf(Witness& client) {
        RunUntil([&] { return client.State() == ClientState::Disconnected; });
        return client.News().back();
    }

    // Far ahead of the clients' clock, so that a client which returned its own time instead of the
    // server's would be noticed.
    double ServerTime() const { return clock() + 1000; }

    // Declared before the clients, which are built from it.
    Clock clock = RealTimeClock();
    std::string address;
    Witness host{clock};
    Witness guest{clock};
    std::unique_ptr<Server> server;  ///< Goes first, so that the clients need not wait for it to confirm their leaving.
};

// Expects a number as the first argument of each call, which is how the tests tell one call from
// the next.
std::vector<int> NumbersOf(const std::vector<RemoteCall>& calls) {
    std::vector<int> numbers;
    numbers.reserve(calls.size());
    for (const RemoteCall& call : calls) numbers.push_back(Needed(call.Arguments.at(0).As<int>()));
    return numbers;
}

TEST_F(UdpTest, ABadLinkLosesDoublesAndReordersNoCallAndStatesStillFlow) {
    Listen();
    const LossyProxy proxy(server->Port());
    ASSERT_TRUE(Meet(Dial(proxy.Address())));
    const int car = host.Spawn("Car");

    std::vector<int> numbers(60);
    std::iota(numbers.begin(), numbers.end(), 0);
    for (int number : numbers) {
        const Values arguments{number, std::string(number % 10 == 0 ? 3000 : 10, 'x')};  // some span datagrams
        host.Call({car, "Count", arguments}, CallTarget::Others);
        guest.Call({1, "Count", arguments}, CallTarget::Others);
        host.SendStates({{car, {number}}});
        // Lets 30 ms pass per round, about 1.8 s in all. The end is worked out once, when the
        // lambda is made, and not at each check.
        RunUntil([&, next = clock() + 0.03] { return clock() > next; });
    }
    ASSERT_TRUE(RunUntil([&] { return host.Calls.size() >= numbers.size() && guest.Calls.size() >= numbers.size(); }));

    // Equal lists rule out a missing, doubled or swapped call in one comparison.
    EXPECT_EQ(NumbersOf(host.Calls), numbers);
    EXPECT_EQ(NumbersOf(guest.Calls), numbers);
    // States may go missing, unlike calls, so more than 20 of the 60 are enough. They must not go
    // backwards, though.
    EXPECT_GT(guest.States.size(), numbers.size() / 3);
    EXPECT_TRUE(std::is_sorted(guest.States.begin(), guest.States.end(), [](const auto& a, const auto& b) {
        return a.State[0].template As<int>() < b.State[0].template As<int>();
    }));
    EXPECT_NEAR(guest.ServerTime(), ServerTime(), 0.05);
}

TEST_F(UdpTest, APlayerWhoLeavesIsGoneAtOnceThoughTheFirstWordOfItIsLost) {
    Listen();
    LossyProxy proxy(server->Port(), {.Delay = 0ms, .Jitter = 0ms, .Loss = 0});
    ASSERT_TRUE(Meet(Dial(proxy.Address())));
    // Set only now, so that the packet lost is one of the leaving and not of the joining.
    proxy.LoseFromClient(1);
    const double leftAt = clock();
    guest.Disconnect();
    // The guest is no longer polled, so its leaving has to get through without further help from
    // the caller.
    ASSERT_TRUE(RunUntil([&] { return host.CurrentRoom()->PlayerCount() == 1; }, {&host}));
    EXPECT_LT(clock() - leftAt, 3) << "the server waits 10 s on a silent client";
}

TEST_F(UdpTest, AClientThatIsNotPolledStaysConnectedUntilItsKeepAliveEnds) {
    Listen(1s);
    ASSERT_TRUE(Meet(Dial(address, {.BackgroundKeepAlive = 3s})));
    const double neglectedSince = clock();
    // Makes sure that the host has seen the guest, or the wait for a count of 1 could end before
    // it began.
    ASSERT_TRUE(RunUntil([&] { return host.CurrentRoom()->PlayerCount() == 2; }, {&host}));
    ASSERT_TRUE(RunUntil([&] { return host.CurrentRoom()->PlayerCount() == 1; }, {&host}));
    // The link keeps itself alive for 3 s and the server then waits out 1 s of silence, so the
    // guest should be gone after about 4 s. Without the keep-alive it would be about 1 s.
    EXPECT_GT(clock() - neglectedSince, 3);
}

TEST_F(UdpTest, ARoomWithTheLargestPropertiesThatItTakesCanBeJoined) {
    Listen();
    host.Connect(Dial(address), "1");
    ASSERT_TRUE(RunUntil([&] { return host.IsConnectedAndReady(); }));
    ASSERT_TRUE(host.CreateRoom("room", {}) && RunUntil([&] { return host.InRoom(); }));
    // Two of these stay 2 KiB below the limit, which leaves space for the keys and the encoding.
    const std::string half(Limits::kRoomPropertyBytes / 2 - Limits::kKiB, 'x');
    host.SetRoomProperties({{"first", half}});
    host.SetRoomProperties({{"second", half}});
    ASSERT_TRUE(RunUntil([&] { return host.CurrentRoom()->CustomProperties.Get<std::string>("second").has_value(); }));
    guest.Connect(Dial(address), "1");
    ASSERT_TRUE(RunUntil([&] { return guest.IsConnectedAndReady(); }));

    ASSERT_TRUE(guest.JoinRoom("room") && RunUntil([&] { return guest.InRoom(); }));
    // Compared inside EXPECT_TRUE, so that a failure does not print the whole text.
    EXPECT_TRUE(guest.CurrentRoom()->CustomProperties.Get<std::string>("second") == half);
}

TEST_F(UdpTest, AJoinerTakesInALargeRoomPieceByPieceInItsFirstOrder) {
    Listen();
    host.Connect(Dial(address), "1");
    ASSERT_TRUE(RunUntil([&] { return host.IsConnectedAndReady(); }));
    ASSERT_TRUE(host.CreateRoom("room", {}) && RunUntil([&] { return host.InRoom(); }));
    const std::string bulk(90 * Limits::kKiB, 'x');
    // Makes 720 KiB that the server has to keep and replay to the guest.
    for (int number = 0; number < 8; ++number) host.Call({1, "Count", {number, bulk}}, CallTarget::AllBuffered);
    guest.Connect(Dial(address), "1");
    ASSERT_TRUE(RunUntil([&] { return guest.IsConnectedAndReady(); }));

    guest.JoinRoom("room");
    ASSERT_TRUE(RunUntil([&] { return host.CurrentRoom()->PlayerCount() == 2; }));
    // Sent as soon as the host sees the guest, which may still be taking in the replay. This live
    // call must queue up behind the kept ones and arrive as the ninth.
    host.Call({1, "Count", {8, bulk}}, CallTarget::Others);
    ASSERT_TRUE(RunUntil([&] { return guest.Calls.size() == 9; }));
    EXPECT_THAT(NumbersOf(guest.Calls), testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(UdpTest, AClientThatCannotKeepUpIsDroppedAtOnceWithTheCause) {
    std::vector<std::string> log;
    const Log::Sink earlier = Log::SetSink([&log](Log::Level, std::string_view line) { log.emplace_back(line); });
    Listen({.QueuedBytesPerClient = 256 * Limits::kKiB});
    // With no keep-alive and no polling after this, the guest takes nothing in. The six calls make
    // 600 KiB for it, against a queue of 256 KiB.
    ASSERT_TRUE(Meet(Dial(address, {.BackgroundKeepAlive = 0s})));
    const double floodedAt = clock();
    for (int call = 0; call < 6; ++call) {
        host.Call({1, "Bulk", {std::string(100 * Limits::kKiB, 'x')}}, CallTarget::Others);
    }
    ASSERT_TRUE(RunUntil([&] { return host.CurrentRoom()->PlayerCount() == 1; }, {&host}));
    EXPECT_LT(clock() - floodedAt, 3) << "the server waits 10 s on a silent client";
    // The guest is not polled again, so the cause is looked for in the server's log.
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("cannot keep up (OperationLimit)")));
    Log::SetSink(earlier);
}

TEST_F(UdpTest, AClientWhosePacketCannotGoOutHearsThatItIsCutOff) {
    Listen();
    ASSERT_TRUE(Meet(Dial(address)));
    // The text alone is one byte over the limit for a packet, before any encoding is added.
    host.SetRoomProperties({{"huge", std::string(Limits::kServerPacketBytes + 1, 'x')}});
    EXPECT_EQ(FateOf(host), "disconnected: OperationLimit");
}

TEST_F(UdpTest, OneAddressHoldsOnlyItsShareOfConnections) {
    Listen({.ConnectionsPerAddress = 2});
    Witness third{clock};
    Witness fromElsewhere{clock};
    host.Connect(Dial(address), "1");
    guest.Connect(Dial(address), "1");
    ASSERT_TRUE(RunUntil([&] { return host.IsConnectedAndReady() && guest.IsConnectedAndReady(); }));
    third.Connect(Dial(address), "1");
    fromElsewhere.Connect(Dial(address, {.LocalHost = "127.0.0.2"}), "1");

    // The connection from the other address shows that the server is still taking clients, so the
    // third is held back by its address's share alone. All four are listed, because the short form
    // would poll only two.
    EXPECT_TRUE(RunUntil([&] { return fromElsewhere.IsConnectedAndReady(); }, {&host, &guest, &third, &fromElsewhere}));
    EXPECT_FALSE(third.IsConnectedAndReady());
    guest.Disconnect();
    // The third gets in without dialling again, once the guest has given up its place.
    EXPECT_TRUE(RunUntil([&] { return third.IsConnectedAndReady(); }, {&host, &third, &fromElsewhere}));
}

TEST_F(UdpTest, EveryWayOfLosingTheServerHasItsCause) {
    Listen();
    ASSERT_TRUE(Meet(Dial(address)));
    server.reset();
    // Either cause may come first, depending on whether the server's farewell or the failing
    // connection is noticed.
    EXPECT_THAT(FateOf(guest), testing::AnyOf("disconnected: ServerStopped", "disconnected: Unreachable"));

    // The address still names the port of the server that is gone.
    guest.Connect(Dial(address), "1");
    EXPECT_EQ(FateOf(guest), "disconnected: Unreachable");
    guest.Connect(Dial("host:port"), "1");
    EXPECT_EQ(FateOf(guest), "disconnected: InvalidAddress");
}

}  // namespace
}  // namespace Ovyn::Relay
