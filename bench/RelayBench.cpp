#include <benchmark/benchmark.h>
#include <pthread.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "services/relay/Value.h"
#include "services/relay/relay.pb.h"
#include "services/relay/server/Server.h"

namespace Ovyn::Relay {
namespace {

using namespace std::chrono_literals;

constexpr double kTickPeriod = 0.1;  // s
constexpr double kStreamingSeconds = 5;
constexpr double kSeatingDeadline = 20;  // s
constexpr int kRoomsPerSocket = 5;

/// The state of a car in mid-drift, which is as large as a car's state gets.
const std::string kCarState = Encode({true, true, 0.8f, 0.0f, -0.4f, 0.0f, 0.0f, 0.2f, 1.0f, 2, 1, false,
                                      Vec3{812.5f, 0.4f, -63.2f}, Quat{0.9f, 0.01f, 0.4f, 0.02f}, Vec3{18, 0.1f, 7}});

double ThreadCpuSeconds(std::jthread& thread) {
    clockid_t id;
    pthread_getcpuclockid(thread.native_handle(), &id);
    timespec time{};
    clock_gettime(id, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double ResidentMiB() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The players of a few rooms behind one socket. Each streams a car, with its sending time in place of the tick.
class Crowd {
public:
    Crowd(std::uint16_t port, int firstRoom, int rooms, int roomSize, Clock clock)
        : socket(Socket::Toward({.Port = port}, {.MaxPeers = rooms * roomSize})),
          roomSize(roomSize),
          clock(std::move(clock)) {
        for (int index = 0; index < rooms * roomSize; ++index) {
            const double phase = std::fmod((firstRoom * roomSize + index) * 0.618, 1.0) * kTickPeriod;
            drivers.emplace(socket->Connect(), Driver{std::to_string(firstRoom + index / roomSize), phase});
        }
    }

    void Run() {
        for (auto events = socket->Poll(); !events.empty(); events = socket->Poll()) {
            for (const SocketEvent& event : events) Handle(event);
        }
        for (auto& [peer, driver] : drivers) {
            if (driver.View != 0 && clock() >= driver.NextTick) Stream(peer, driver);
        }
        socket->Flush();
    }

    bool IsSeated() const {
        return std::all_of(drivers.begin(), drivers.end(), [](const auto& entry) { return entry.second.View != 0; });
    }

    std::uint64_t BytesReceived() const { return socket->Totals().BytesReceived; }

    std::vector<float> DelaysMs;

private:
    struct Driver {
        std::string Room;
        double NextTick;
        int View = 0;
    };

    void Handle(const SocketEvent& event) {
        Driver& driver = drivers.at(event.Peer);
        Wire::ServerMessage message;
        message.ParseFromString(event.Packet);
        Wire::ClientMessage reply;
        if (message.has_states()) {
            DelaysMs.push_back(static_cast<float>(Microseconds() - message.states().tick()) / 1000);
        } else if (event.What == SocketEvent::Kind::Connected) {
            reply.mutable_hello()->set_secret(std::to_string(event.Peer));
        } else if (message.has_welcome()) {
            reply.mutable_create_room()->set_name(driver.Room);
            reply.mutable_create_room()->set_max_players(roomSize);
        } else if (message.has_refused()) {
            reply.mutable_join_room()->set_name(driver.Room);
        } else if (message.has_joined()) {
            driver.View = message.joined().actor() * kViewsPerActor + 1;
            reply.mutable_creation()->set_view(driver.View);
        }
        if (reply.kind_case() != Wire::ClientMessage::KIND_NOT_SET) Send(event.Peer, reply, Delivery::Reliable);
    }

    void Stream(PeerId peer, Driver& driver) {
        while (driver.NextTick <= clock()) driver.NextTick += kTickPeriod;
        Wire::ClientMessage message;
        message.mutable_states()->set_tick(Microseconds());
        Wire::ViewState& state = *message.mutable_states()->add_views();
        state.set_view(driver.View);
        state.set_values(kCarState);
        Send(peer, message, Delivery::Unreliable);
    }

    void Send(PeerId peer, const Wire::ClientMessage& message, Delivery delivery) {
        socket->Send({&peer, 1}, message.SerializeAsString(), delivery);
    }

    std::uint32_t Microseconds() const { return static_cast<std::uint32_t>(clock() * 1e6); }

    std::unique_ptr<Socket> socket;
    int roomSize;
    Clock clock;
    std::map<PeerId, Driver> drivers;
};

/// A server on one thread and its crowds on another.
class Load {
public:
    Load(int rooms, int roomSize) {
        for (int first = 0; first < rooms; first += kRoomsPerSocket) {
            crowds.emplace_back(server->Port(), first, std::min(kRoomsPerSocket, rooms - first), roomSize, clock);
        }
    }

    bool Seat() {
        const auto seated = [this] { return std::all_of(crowds.begin(), crowds.end(), std::mem_fn(&Crowd::IsSeated)); };
        while (!seated() && clock() < kSeatingDeadline) RunFor(0.5);
        RunFor(1);
        TakeDelays();
        return seated();
    }

    void RunFor(double seconds) {
        for (const double end = clock() + seconds; clock() < end; std::this_thread::sleep_for(100us)) {
            for (Crowd& crowd : crowds) crowd.Run();
        }
    }

    std::vector<float> TakeDelays() {
        std::vector<float> delays;
        for (Crowd& crowd : crowds) {
            delays.insert(delays.end(), crowd.DelaysMs.begin(), crowd.DelaysMs.end());
            crowd.DelaysMs.clear();
        }
        return delays;
    }

    double BytesReceived() const {
        double bytes = 0;
        for (const Crowd& crowd : crowds) bytes += static_cast<double>(crowd.BytesReceived());
        return bytes;
    }

    double ServerCpuSeconds() { return ThreadCpuSeconds(serverThread); }

private:
    Clock clock = RealTimeClock();
    std::unique_ptr<Server> server = Server::Listen({.Port = 0}, {.ConnectionsPerAddress = 0});  // all from loopback
    std::vector<Crowd> crowds;
    std::jthread serverThread{[this](const std::stop_token& stop) { server->ServeUntil(stop); }};
};

/// A delay runs from a sender's socket to a receiver's; the memory is that of server and crowds together.
void RelayStreams(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    const int roomSize = static_cast<int>(state.range(1));
    Load load(rooms, roomSize);
    if (!load.Seat()) return state.SkipWithError("Not every player got a seat.");
    const double cpuBefore = load.ServerCpuSeconds();
    const double bytesBefore = load.BytesReceived();

    for (auto _ : state) load.RunFor(kStreamingSeconds);

    std::vector<float> delays = load.TakeDelays();
    std::sort(delays.begin(), delays.end());
    const double players = rooms * roomSize;
    const double expected = players * (roomSize - 1) * kStreamingSeconds / kTickPeriod;
    state.counters["delivered_percent"] = 100 * static_cast<double>(delays.size()) / expected;
    state.counters["delay_p50_ms"] = delays.at(delays.size() / 2);
    state.counters["delay_p99_ms"] = delays.at(delays.size() * 99 / 100);
    state.counters["server_core_percent"] = 100 * (load.ServerCpuSeconds() - cpuBefore) / kStreamingSeconds;
    state.counters["guest_bytes_per_s"] = (load.BytesReceived() - bytesBefore) / players / kStreamingSeconds;
    state.counters["rss_mib"] = ResidentMiB();
}

BENCHMARK(RelayStreams)
    ->ArgNames({"rooms", "players"})
    ->Args({1, 8})
    ->Args({100, 10})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Ovyn::Relay
