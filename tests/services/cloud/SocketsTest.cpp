/*
 * Tests the limits that the server puts on connections, over real loopback sockets. The server
 * runs on its own thread with a small share per address and a short silence limit; raw sockets
 * misbehave on purpose, and a regular client shows that proper use is not cut off. Because the
 * server reacts in its own time, the tests poll until a deadline.
 */
#include <deque>
#include <thread>

#include "services/cloud/server/Server.h"
#include "support/CloudSupport.h"
#include "support/RawWebSocket.h"

namespace Ovyn::Cloud {
namespace {

using namespace std::chrono_literals;

/// A server on a thread of its own with small limits, and clients that write their bytes by hand.
class SocketsTest : public testing::Test {
protected:
    static constexpr int kShare = 3;
    static constexpr auto kSilence = 1000ms;

    RawWebSocket::Clock::time_point In(std::chrono::milliseconds time) const {
        return RawWebSocket::Clock::now() + time;
    }

    LogWatch log;
    TemporaryFolder folder;
    Server server{{.Port = 0}, folder.Path(), {}, {.Sockets = {.ConnectionsPerAddress = kShare, .Silence = kSilence}}};
    // Declared last so that it is destroyed first: a jthread asks for a stop and joins, and only
    // then may the server go.
    std::jthread serving{[this](const std::stop_token& stop) { server.ServeUntil(stop); }};
};

TEST_F(SocketsTest, OneAddressHoldsOnlyItsShareOfConnections) {
    // Keeps the connections open, as they would free their places if they were destroyed.
    std::deque<RawWebSocket> flood;
    for (int i = 0; i < kShare; ++i) EXPECT_TRUE(flood.emplace_back(server.Port()).Open()) << i;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(flood.emplace_back(server.Port()).Open()) << "beyond the share";
    EXPECT_TRUE(log.Take("Turned away a connection from 127.0.0.1"));

    EXPECT_TRUE(RawWebSocket(server.Port(), "127.0.0.2").Open());
    // Closes one connection. The server may notice a little later, hence the repeated attempts.
    flood.pop_front();
    const auto deadline = In(5s);
    while (!RawWebSocket(server.Port()).Open() && RawWebSocket::Clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_LT(RawWebSocket::Clock::now(), deadline) << "the place that was freed";
}

TEST_F(SocketsTest, OnlyWholeMessagesAndAnsweredPingsKeepAConnection) {
    RawWebSocket trickler(server.Port());
    ASSERT_TRUE(trickler.Open());
    const std::string frame = RawWebSocket::TextFrameHeader(200) + std::string(200, 'x');
    const auto deadline = In(4 * kSilence);
    bool isClosed = false;
    for (std::size_t sent = 0; !isClosed && RawWebSocket::Clock::now() < deadline; ++sent) {
        trickler.Send(frame.substr(sent, 1));
        // One byte every 250 ms is well within the limit of 1000 ms, so the connection would last
        // if single bytes counted. In the 4 seconds allowed about 16 bytes go out, far from the
        // whole frame.
        isClosed = trickler.IsClosedBy(In(kSilence / 4));
    }
    EXPECT_TRUE(isClosed) << "a frame trickled a byte at a time";

    int connections = 0;
    Client idle({.Server = [this] { return Address{.Port = server.Port()}; }, .OnConnected = [&] { ++connections; }});
    ASSERT_FALSE(SignIn(idle).Failed());
    const auto later = In(4 * kSilence);
    // Polling lets the client answer pings for four times the silence limit without sending any
    // request.
    PollUntil(idle, [&] { return RawWebSocket::Clock::now() > later; });
    EXPECT_FALSE(Await(idle, [&](Client::Handler done) { idle.Read(kMessages + "none", done); }).Failed());
    EXPECT_EQ(connections, 1) << "a client that answers pings keeps its connection";
}

}  // namespace
}  // namespace Ovyn::Cloud
