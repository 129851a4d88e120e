#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <thread>

#include "engine/core/TemporaryFolder.h"
#include "services/cloud/client/Client.h"
#include "services/cloud/server/Server.h"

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
    explicit RunningCloud(int history) {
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

private:
    TemporaryFolder folder;
    Server server{{.Port = 0}, folder.Path()};
    std::jthread thread;
};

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
    const RunningCloud cloud(1);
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
    const RunningCloud cloud(state.range(0));
    for (auto _ : state) {
        std::deque<Client> clients;
        Client& client = clients.emplace_back(cloud.Options());
        client.WatchChildren(kMessages, {});
        client.Read(kMessages + "none", {});
        PollUntil(state, clients, [&] { return !client.HasRequestsInFlight(); });
    }
}
BENCHMARK(JoinChatWithHistory)
    ->Arg(0)
    ->Arg(100)
    ->Arg(100'000)
    ->Iterations(50)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ovyn::Cloud
