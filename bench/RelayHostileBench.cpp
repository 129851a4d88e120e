#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "engine/core/Log.h"
#include "services/relay/Value.h"
#include "services/relay/relay.pb.h"
#include "services/relay/server/Server.h"

namespace Ovyn::Relay {
namespace {

using namespace std::chrono_literals;
using Message = Wire::ClientMessage;

constexpr std::size_t kKiB = Limits::kKiB;

/// A server in a process of its own, so that its memory is its own and its end does not end the benchmark.
class ServerProcess {
public:
    explicit ServerProcess(ServerOptions options) {
        int pipe[2];
        if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
        pid = fork();
        if (pid == 0) {
            Log::SetSink([](Log::Level, std::string_view) {});
            const auto server = Server::Listen({.Port = 0}, std::move(options));
            const std::uint16_t port = server ? server->Port() : 0;
            if (write(pipe[1], &port, sizeof port) != sizeof port || !server) _exit(1);
            server->ServeUntil(std::stop_source().get_token());
            _exit(0);
        }
        if (read(pipe[0], &port, sizeof port) != sizeof port) port = 0;
        close(pipe[0]);
        close(pipe[1]);
    }

    ~ServerProcess() {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    std::uint16_t Port() const { return port; }

    /// The processor time that the server has taken so far.
    double CpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string field;
        for (int index = 1; index < 14 && stat >> field; ++index) {
        }
        double user = 0;
        double system = 0;
        stat >> user >> system;
        return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

    bool IsAlive() const { return waitpid(pid, nullptr, WNOHANG) == 0; }

    /// The most memory that the server has held so far.
    double PeakMiB() const {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
        }
        return 0;
    }

private:
    pid_t pid = 0;
    std::uint16_t port = 0;
};

/// Connections behind one socket, each led by a script that answers what the server says.
class Swarm {
public:
    struct Peer;
    using Script = std::function<void(Swarm&, Peer&, const Wire::ServerMessage*)>;

    struct Peer {
        PeerId Id;
        Script Play;
        int Step = 0;
        int Actor = 0;
        bool Ready = false;
        std::chrono::steady_clock::time_point ReadyAt = {};
        std::map<std::string, int> Counts = {};
    };

    Swarm(std::uint16_t port, int peers, const std::string& localHost = {})
        : socket(Socket::Toward({.Port = port}, {.MaxPeers = peers, .LocalHost = localHost})) {}

    Peer& Add(Script script) {
        const PeerId id = socket->Connect();
        return peers.emplace(id, Peer{id, std::move(script)}).first->second;
    }

    /// Reconnects a peer that the server dropped.
    bool Reconnects = false;

    void Run() {
        for (auto events = socket->Poll(); !events.empty(); events = socket->Poll()) {
            for (const SocketEvent& event : events) Handle(event);
        }
        for (auto& [id, peer] : peers) {
            if (peer.Ready) peer.Play(*this, peer, nullptr);
        }
        socket->Flush();
    }

    void Send(Peer& peer, const std::function<void(Message&)>& write) {
        Message message;
        write(message);
        socket->Send({&peer.Id, 1}, message.SerializeAsString(), Delivery::Reliable);
    }

    int Count(const std::string& what) const {
        int count = 0;
        for (const auto& [id, peer] : peers) count += peer.Counts.contains(what) ? peer.Counts.at(what) : 0;
        return count;
    }

    std::map<PeerId, Peer> peers;

private:
    void Handle(const SocketEvent& event) {
        const auto entry = peers.find(event.Peer);
        if (entry == peers.end()) return;
        Peer& peer = entry->second;
        if (event.What == SocketEvent::Kind::Connected) {
            Send(peer, [&](Message& message) {
                message.mutable_hello()->set_game_version("1");
                message.mutable_hello()->set_secret(std::to_string(event.Peer));
            });
        } else if (event.What == SocketEvent::Kind::Disconnected) {
            ++peer.Counts[std::string("dropped: ") + std::string(NameOf(event.Cause))];
            if (Reconnects) {
                Peer again = std::move(peer);
                peers.erase(entry);
                again.Id = socket->Connect();
                again.Ready = false;
                again.Step = 0;
                peers.emplace(again.Id, std::move(again));
            }
        } else {
            Wire::ServerMessage message;
            message.ParseFromString(event.Packet);
            if (message.has_welcome()) {
                peer.Ready = true;
                peer.ReadyAt = std::chrono::steady_clock::now();
            }
            if (message.has_joined()) peer.Actor = message.joined().actor();
            if (message.has_refused()) ++peer.Counts[std::string(NameOf(Refusal(message.refused().reason())))];
            if (message.has_room_list()) peer.Counts["room list bytes"] += static_cast<int>(event.Packet.size());
            if (peer.Ready) peer.Play(*this, peer, &message);
        }
    }

    std::unique_ptr<Socket> socket;
};

void RunFor(std::vector<Swarm*> swarms, double seconds, const std::function<bool()>& done = {}) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end && !(done && done())) {
        for (Swarm* swarm : swarms) swarm->Run();
        std::this_thread::sleep_for(200us);
    }
}

/// Creates a room of 16, fills its properties up to the limit and waits for the others to fill the buffer.
Swarm::Script Master(const std::string& room) {
    return [room](Swarm& swarm, Swarm::Peer& peer, const Wire::ServerMessage* message) {
        if (peer.Step == 0) {
            swarm.Send(peer, [&](Message& m) {
                m.mutable_create_room()->set_name(room);
                m.mutable_create_room()->set_max_players(Limits::kPlayersPerRoom);
            });
            peer.Step = 1;
        } else if (peer.Step == 1 && message && message->has_joined()) {
            for (const char* key : {"a", "b"}) {
                swarm.Send(peer, [&](Message& m) {
                    (*m.mutable_room_change()->mutable_properties())[key] = std::string(250 * kKiB, 'p');
                });
            }
            peer.Step = 2;
        }
    };
}

/// Joins a room and leaves behind as many buffered calls as a player may: a few large ones, or, when `tiny`, as many
/// small ones as its message allowance lets it send in the first seconds.
Swarm::Script Filler(const std::string& room, bool tiny) {
    return [room, tiny](Swarm& swarm, Swarm::Peer& peer, const Wire::ServerMessage* message) {
        if (tiny && peer.Step >= 2) {
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - peer.ReadyAt).count();
            for (; peer.Step < std::min(900 + seconds * 150, 3000.0); ++peer.Step) {
                swarm.Send(peer, [](Message& m) {
                    m.mutable_call()->set_view(1);
                    m.mutable_call()->set_name("F");
                    m.mutable_call()->set_buffered(true);
                });
            }
            return;
        }
        if (peer.Step == 0) {
            swarm.Send(peer, [&](Message& m) { m.mutable_join_room()->set_name(room); });
            peer.Step = 1;
        } else if (peer.Step == 1 && message && message->has_joined()) {
            for (int call = 0; call < (tiny ? 0 : 7); ++call) {
                swarm.Send(peer, [](Message& m) {
                    m.mutable_call()->set_view(1);
                    m.mutable_call()->set_name("Fill");
                    m.mutable_call()->set_buffered(true);
                    m.mutable_call()->set_arguments(std::string(100 * kKiB, 'c'));
                });
            }
            peer.Step = 2;
        } else if (peer.Step == 1 && message && message->has_refused()) {
            peer.Step = 0;  // the room is not there yet
        }
    };
}

/// Joins and leaves at 180 messages a second, without waiting for the answers.
Swarm::Script Hopper(const std::string& room) {
    constexpr double kPairsPerSecond = 90;
    return [room](Swarm& swarm, Swarm::Peer& peer, const Wire::ServerMessage*) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - peer.ReadyAt).count();
        for (; peer.Step < seconds * kPairsPerSecond; ++peer.Step) {
            swarm.Send(peer, [&](Message& m) { m.mutable_join_room()->set_name(room); });
            swarm.Send(peer, [](Message& m) { m.mutable_leave_room(); });
            ++peer.Counts["joins asked"];
        }
    };
}

/// Watches the lobby, opens a room with listed properties, leaves it and watches again.
Swarm::Script Watcher(const std::string& room) {
    return [room](Swarm& swarm, Swarm::Peer& peer, const Wire::ServerMessage* message) {
        if (peer.Step == 0 || (message && message->has_left())) {
            swarm.Send(peer, [](Message& m) { m.mutable_join_lobby(); });
            swarm.Send(peer, [&](Message& m) {
                m.mutable_create_room()->set_name(room);
                m.mutable_create_room()->set_max_players(4);
                m.mutable_create_room()->add_listed_keys("N");
                (*m.mutable_create_room()->mutable_properties())["N"] = std::string(1900, 'n');
            });
            peer.Step = 1;
        } else if (message && message->has_joined()) {
            swarm.Send(peer, [](Message& m) { m.mutable_leave_room(); });
        }
    };
}

/// A hundred connections at once, each doing its worst: rooms filled by four players with all that they may leave
/// there, players who join and leave them without pause, others who open rooms and watch the lobby, and others who
/// stop acknowledging anything. Every dropped connection comes back at once. What counts is the server's peak memory.
void RelayHostileMix(benchmark::State& state) {
    constexpr int kRooms = 5;
    constexpr int kFillersPerRoom = 4;
    constexpr int kHoppers = 48;
    constexpr int kWatchers = 16;
    constexpr int kStalled = 16;
    const double seconds = static_cast<double>(state.range(0));
    const bool tiny = state.range(1) != 0;
    ServerProcess server({.ConnectionsPerAddress = 0});
    if (server.Port() == 0) return state.SkipWithError("The server did not start.");

    Swarm residents(server.Port(), kRooms * kFillersPerRoom);
    for (int room = 0; room < kRooms; ++room) {
        residents.Add(Master("full" + std::to_string(room)));
        for (int filler = 1; filler < kFillersPerRoom; ++filler) {
            residents.Add(Filler("full" + std::to_string(room), tiny));
        }
    }
    RunFor({&residents}, 15);

    Swarm attackers(server.Port(), kHoppers + kWatchers);
    attackers.Reconnects = true;
    for (int hopper = 0; hopper < kHoppers; ++hopper) attackers.Add(Hopper("full" + std::to_string(hopper % kRooms)));
    for (int watcher = 0; watcher < kWatchers; ++watcher) attackers.Add(Watcher("w" + std::to_string(watcher)));
    Swarm stalled(server.Port(), kStalled);
    for (int peer = 0; peer < kStalled; ++peer) stalled.Add(Hopper("full" + std::to_string(peer % kRooms)));
    RunFor({&stalled, &attackers, &residents}, 0.5);  // from here on, the stalled acknowledge nothing

    for (auto _ : state) RunFor({&attackers, &residents}, seconds);

    state.counters["server_alive"] = server.IsAlive();
    state.counters["server_peak_mib"] = server.PeakMiB();
    state.counters["joins_asked"] = attackers.Count("joins asked");
    state.counters["attackers_dropped_for_a_limit"] = attackers.Count("dropped: OperationLimit");
    state.counters["residents_dropped"] = residents.Count("dropped: OperationLimit") +
                                          residents.Count("dropped: Timeout") +
                                          residents.Count("dropped: ProtocolError");
}

BENCHMARK(RelayHostileMix)
    ->ArgNames({"seconds", "tiny_calls"})
    ->Args({12, 0})
    ->Args({12, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// One room per connection, each listing 1.9 kB; then a watcher who asks for the list, and clients that look for a room
/// that is not there, again and again.
void RelayLobbyOfManyRooms(benchmark::State& state) {
    constexpr int kSeekers = 8;  // as many as one address may hold
    constexpr double kSeekingSeconds = 5;
    const int rooms = static_cast<int>(state.range(0));
    ServerProcess server({.Capacity = {.MaxClients = rooms + 1}, .ConnectionsPerAddress = 0});
    if (server.Port() == 0) return state.SkipWithError("The server did not start.");
    Swarm owners(server.Port(), rooms);
    int opened = 0;
    for (int room = 0; room < rooms; ++room) {
        owners.Add([room, &opened](Swarm& swarm, Swarm::Peer& peer, const Wire::ServerMessage* message) {
            if (peer.Step == 0) {
                swarm.Send(peer, [&](Message& m) {
                    m.mutable_create_room()->set_name(std::to_string(room));
                    m.mutable_create_room()->set_max_players(4);
                    m.mutable_create_room()->add_listed_keys("N");
                    (*m.mutable_create_room()->mutable_properties())["N"] = std::string(1900, 'n');
                });
                peer.Step = 1;
            } else if (message && message->has_joined()) {
                ++opened;
            }
        });
    }
    RunFor({&owners}, 60, [&] { return opened == rooms; });
    if (opened != rooms) return state.SkipWithError("Not every room opened.");

    Swarm watcher(server.Port(), 1);
    int listed = -1;
    watcher.Add([&listed](Swarm& swarm, Swarm::Peer& peer, const Wire::ServerMessage* message) {
        if (peer.Step == 0) swarm.Send(peer, [](Message& m) { m.mutable_join_lobby(); });
        peer.Step = 1;
        if (message && message->has_room_list() && message->room_list().complete()) {
            listed = message->room_list().rooms_size();
        }
    });
    const auto asked = std::chrono::steady_clock::now();
    for (auto _ : state) RunFor({&watcher, &owners}, 30, [&] { return listed >= 0; });
    state.counters["list_seconds"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
    state.counters["list_kib"] = watcher.Count("room list bytes") / 1024.0;
    // Random joins that match nothing make the server look at every room.
    Swarm seekers(server.Port(), kSeekers);
    for (int seeker = 0; seeker < kSeekers; ++seeker) {
        seekers.Add([](Swarm& swarm, Swarm::Peer& peer, const Wire::ServerMessage*) {
            constexpr double kJoinsPerSecond = 150;  // within what a client may send
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - peer.ReadyAt).count();
            for (; peer.Step < seconds * kJoinsPerSecond; ++peer.Step) {
                swarm.Send(peer, [](Message& m) {
                    (*m.mutable_join_random_room()->mutable_expected_properties())["N"] = "none";
                });
            }
        });
    }
    RunFor({&seekers, &owners, &watcher}, 1);
    const double cpuBefore = server.CpuSeconds();
    RunFor({&seekers, &owners, &watcher}, kSeekingSeconds);
    state.counters["server_core_percent_while_seeking"] = 100 * (server.CpuSeconds() - cpuBefore) / kSeekingSeconds;
    state.counters["rooms_listed"] = listed;
    state.counters["server_peak_mib"] = server.PeakMiB();
}

BENCHMARK(RelayLobbyOfManyRooms)->ArgNames({"rooms"})->Arg(2000)->Iterations(1)->Unit(benchmark::kSecond);

/// Connections from one address that try again and again, and a player from another who wants in.
void RelayConnectFlood(benchmark::State& state) {
    const int flooders = static_cast<int>(state.range(0));
    ServerProcess server({});
    if (server.Port() == 0) return state.SkipWithError("The server did not start.");
    Swarm flood(server.Port(), flooders);
    flood.Reconnects = true;
    for (int peer = 0; peer < flooders; ++peer) flood.Add([](Swarm&, Swarm::Peer&, const Wire::ServerMessage*) {});
    RunFor({&flood}, 3);

    Swarm player(server.Port(), 1, "127.0.0.2");
    const Swarm::Peer& joiner = player.Add([](Swarm&, Swarm::Peer&, const Wire::ServerMessage*) {});
    const auto asked = std::chrono::steady_clock::now();
    for (auto _ : state) RunFor({&flood, &player}, 10, [&] { return joiner.Ready; });
    int connected = 0;
    for (const auto& [id, peer] : flood.peers) connected += peer.Ready;
    state.counters["flooders_connected"] = connected;
    state.counters["other_address_ready"] = joiner.Ready;
    state.counters["other_address_seconds"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
}

BENCHMARK(RelayConnectFlood)->ArgNames({"sockets"})->Arg(2100)->Iterations(1)->Unit(benchmark::kSecond);

/// Connections that guess a private room's PIN as fast as the server answers.
void RelayPinGuessing(benchmark::State& state) {
    const int guessers = static_cast<int>(state.range(0));
    constexpr double kSeconds = 61;  // long enough for the pace to show after the burst
    ServerProcess server({.ConnectionsPerAddress = 0});
    if (server.Port() == 0) return state.SkipWithError("The server did not start.");
    Swarm owner(server.Port(), 1);
    owner.Add([](Swarm& swarm, Swarm::Peer& peer, const Wire::ServerMessage*) {
        if (peer.Step++ == 0) {
            swarm.Send(peer, [](Message& m) {
                m.mutable_create_room()->set_name("private");
                m.mutable_create_room()->set_max_players(4);
                m.mutable_create_room()->set_pin("7391");
            });
        }
    });
    RunFor({&owner}, 1);

    Swarm swarm(server.Port(), guessers);
    swarm.Reconnects = true;
    int next = 0;
    for (int guesser = 0; guesser < guessers; ++guesser) {
        swarm.Add([&next](Swarm& swarm, Swarm::Peer& peer, const Wire::ServerMessage*) {
            constexpr double kGuessesPerSecond = 150;  // within what a client may send
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - peer.ReadyAt).count();
            for (; peer.Step < seconds * kGuessesPerSecond; ++peer.Step) {
                const std::string pin = fmt::format("{:04}", next++ % 7391);  // never the right one
                swarm.Send(peer, [&](Message& m) {
                    m.mutable_join_room()->set_name("private");
                    m.mutable_join_room()->set_pin(pin);
                });
            }
        });
    }
    for (auto _ : state) RunFor({&swarm, &owner}, kSeconds);
    const double tried = swarm.Count(std::string(NameOf(Refusal::WrongPin)));
    const double refused = swarm.Count(std::string(NameOf(Refusal::TooManyGuesses)));
    // Half of the 10,000 PINs on average; the burst is spent once.
    const double triedPerSecond = (tried - Limits::kPinGuessBurst) / kSeconds;
    state.counters["pins_tried"] = tried;
    state.counters["pins_refused_untried"] = refused;
    state.counters["paced_tries_per_s"] = triedPerSecond;
    state.counters["hours_to_guess"] = 5000 / triedPerSecond / 3600;
    state.counters["guessers_dropped"] = swarm.Count("dropped: OperationLimit");
}

BENCHMARK(RelayPinGuessing)->ArgNames({"connections"})->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Ovyn::Relay
