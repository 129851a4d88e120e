#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <thread>

#include "engine/core/Records.h"
#include "engine/core/TemporaryFolder.h"
#include "services/cloud/client/Client.h"
#include "services/cloud/server/Server.h"
#include "support/RawWebSocket.h"

namespace Ovyn::Cloud {
namespace {

const std::string kMessages = "Public-Chat/Messages/";

Json Message(const std::string& senderId) {
    return Json::Map{{"SenderUserId", senderId},
                     {"SenderName", "Sara"},
                     {"SenderFlag", "JO"},
                     {"Message", "مساء الخير يا شباب"},
                     {"TimeSent", Json::Map{{"Timestamp", 1'700'000'000'000}}}};
}

/// A server on loopback whose chat has a history of that length.
class RunningCloud {
public:
    explicit RunningCloud(int history, const Limits& limits = {}) : server({.Port = 0}, folder.Path(), {}, limits) {
        Database database(DatabaseFile(folder.Path()));
        Tree tree(database);
        database.Transaction([&] {
            for (int i = 0; i < history; ++i) tree.Write(kMessages + NewPushKey(), Message("somebody"));
        });
        thread = std::jthread([this](const std::stop_token& stop) { server.ServeUntil(stop); });
    }

    ClientOptions Options() const {
        return {.Server = [port = server.Port()] { return Address{.Port = port}; }};
    }

    std::uint16_t Port() const { return server.Port(); }

private:
    TemporaryFolder folder;
    Server server;
    std::jthread thread;
};

/// Limits that let that many clients of this machine in, and one of them post as fast as the benchmark asks.
Limits ForOneAddress(int clients) {
    constexpr double kRequestsPerClient = 30, kMessages = 1000;
    Limits limits;
    limits.Sockets.ConnectionsPerAddress = clients;
    limits.RequestBurst = limits.RequestsPerSecond = kRequestsPerClient * clients;
    limits.ChatBurst = limits.ChatMessagesPerMinute = kMessages;
    return limits;
}

/// Milliseconds at the quantile, of times in seconds.
double Quantile(std::vector<double> seconds, double quantile) {
    if (seconds.empty()) return 0;
    const auto at = seconds.begin() + static_cast<std::ptrdiff_t>(quantile * (seconds.size() - 1));
    std::ranges::nth_element(seconds, at);
    return *at * 1000;
}

/// The most that this process, server and attackers together, has had in memory.
double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

/// Times each step of the benchmark's loop, and gives the median, the quantile and the peak memory.
void TimeEachStep(benchmark::State& state, std::pair<double, const char*> quantile, const std::function<void()>& step) {
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["p50_ms"] = Quantile(times, 0.5);
    state.counters[quantile.second] = Quantile(times, quantile.first);
    state.counters["peak_MiB"] = PeakMemoryMiB();
}

void PollUntil(benchmark::State& state, std::deque<Client>& clients, const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!isDone()) {
        for (Client& client : clients) client.Poll();
        if (std::chrono::steady_clock::now() > deadline) return state.SkipWithError("The cloud did not answer.");
    }
}

void AllowAllFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void ChatMessageReaches1000Listeners(benchmark::State& state) {
    constexpr int kListeners = 1000;
    AllowAllFiles();
    const RunningCloud cloud(1, ForOneAddress(kListeners));
    std::deque<Client> clients;
    int heard = 0;
    for (int i = 0; i < kListeners; ++i) {
        clients.emplace_back(cloud.Options()).WatchChildren(kMessages, [&](const Reply&) { ++heard; });
    }
    Client& sender = clients.front();
    sender.SignInAnonymously({});
    PollUntil(state, clients, [&] { return heard == kListeners && sender.CurrentSession(); });
    const auto& session = sender.CurrentSession();
    if (!session) return;  // skipped, with the error that says why
    const std::string userId = session->Account.UserId;

    for (auto _ : state) {
        heard = 0;
        sender.Write(kMessages + NewPushKey(), Message(userId), {});
        PollUntil(state, clients, [&] { return heard == kListeners; });
    }
}
BENCHMARK(ChatMessageReaches1000Listeners)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From connecting until the replayed messages have arrived; the answer to a read marks their end.
void JoinChatWithHistory(benchmark::State& state) {
    const RunningCloud cloud(state.range(0), ForOneAddress(100));
    for (auto _ : state) {
        std::deque<Client> clients;
        Client& client = clients.emplace_back(cloud.Options());
        client.WatchChildren(kMessages, {});
        client.Read(kMessages + "none", {});
        PollUntil(state, clients, [&] { return !client.HasRequestsInFlight(); });
    }
}
/// Another address opens a connection while one address opens connections as fast as it can, and keeps them.
void ConnectWhileAnotherAddressFloods(benchmark::State& state) {
    constexpr std::size_t kHeldByTheFlood = 2000;  // beyond the server's open files, were they all let in
    AllowAllFiles();
    const RunningCloud cloud(1);
    std::atomic<int> attempts = 0;
    const std::jthread flood([&](const std::stop_token& stop) {
        std::deque<RawWebSocket> held;
        while (!stop.stop_requested()) {
            held.emplace_back(cloud.Port()).Open();
            if (held.size() > kHeldByTheFlood) held.pop_front();
            ++attempts;
        }
    });
    TimeEachStep(state, {1, "max_ms"}, [&] {
        if (!RawWebSocket(cloud.Port(), "127.0.0.2").Open()) state.SkipWithError("Not let in.");
    });
    state.counters["flood_connects_per_s"] = benchmark::Counter(attempts, benchmark::Counter::kIsRate);
}
BENCHMARK(ConnectWhileAnotherAddressFloods)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Reads of one client while 200 connections from 50 addresses sign in with wrong passwords, each asking again as
/// soon as it is answered, and coming back when it is dropped.
void ReadWhile200ConnectionsSendWrongPasswords(benchmark::State& state) {
    constexpr int kAttackers = 200, kAddresses = 50;
    AllowAllFiles();
    const RunningCloud cloud(1);
    std::deque<Client> clients;
    Client& reader = clients.emplace_back(cloud.Options());
    bool isReady = false;
    reader.CreateAccount(Credential::Email("sara@example.test", "correct horse"),
                         [&](const Reply&) { isReady = true; });
    PollUntil(state, clients, [&] { return isReady; });

    std::atomic<int> guesses = 0;
    const std::string guess =
        ToJson(Request{.Op = Operation::SignIn, .Value = ToJson(Credential::Email("sara@example.test", "wrong horse"))})
            .Dump();
    const std::jthread attack([&](const std::stop_token& stop) {
        std::vector<std::unique_ptr<RawWebSocket>> sockets(kAttackers);
        while (!stop.stop_requested()) {
            for (int i = 0; i < kAttackers; ++i) {
                std::unique_ptr<RawWebSocket>& socket = sockets[i];
                if (socket && !socket->HasEnded() && !socket->HasHeard()) continue;
                if (!socket || socket->HasEnded()) {
                    const std::string from = fmt::format("127.0.1.{}", 1 + i % kAddresses);
                    socket = std::make_unique<RawWebSocket>(cloud.Port(), from.c_str());
                    if (!socket->Open()) continue;
                }
                socket->SendText(guess);
                ++guesses;
            }
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(2));  // until the attack is in full swing

    TimeEachStep(state, {0.99, "p99_ms"}, [&] {
        bool answered = false;
        reader.Read(kMessages + "none", [&](const Reply&) { answered = true; });
        PollUntil(state, clients, [&] { return answered; });
    });
    state.counters["guesses_per_s"] = benchmark::Counter(guesses, benchmark::Counter::kIsRate);
}
BENCHMARK(ReadWhile200ConnectionsSendWrongPasswords)->Iterations(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK(JoinChatWithHistory)
    ->Arg(0)
    ->Arg(100)
    ->Arg(100'000)
    ->Iterations(50)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ovyn::Cloud
