/*
 * Runs the cloud service on one serving thread and a pool of workers. ServeUntil drives the
 * sockets, whose callbacks pass connections and messages to the hub. Work handed to Offload waits
 * in a bounded queue for a worker, and its follow-up goes back through sockets.Post. The queue is
 * shared between threads and is touched only under queueLock.
 */
#include "services/cloud/server/Server.h"

#include "engine/core/Log.h"

namespace Ovyn::Cloud {
namespace {

constexpr std::chrono::milliseconds kTick(50);

}  // namespace

std::filesystem::path DatabaseFile(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    return dataFolder / "cloud.db";
}

// Members are built in declaration order, so the hub can take the database and the address of the
// sockets.
Server::Server(const Address& address, const std::filesystem::path& dataFolder,
               const std::optional<ServerCertificate>& certificate, const Limits& limits)
    : sockets(address, certificate,
              {[this](int connection, const std::string& peer) { hub.Open(connection, peer); },
               std::bind_front(&Server::Receive, this),
               [this](int connection, const std::string&) { hub.Forget(connection); }},
              limits.Sockets),
      database(DatabaseFile(dataFolder)),
      hub(database, std::bind_front(&SocketServer::Send, &sockets), limits, std::bind_front(&Server::Offload, this)),
      longestQueue(limits.QueuedPasswords) {
    // At least one worker starts even for a limit of zero, as otherwise nothing would ever empty
    // the queue.
    for (int i = 0; i < std::max(1, limits.PasswordHashers); ++i) {
        workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

void Server::ServeUntil(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        try {
            sockets.Serve(kTick);
            hub.NoticeOutsideChanges();
        } catch (const std::exception& error) {
            // An exception ends only the current round; the loop goes on until a stop is
            // requested.
            Log::Error("[Cloud] {}", error.what());
        }
    }
}

void Server::Receive(int connection, std::string_view text) {
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    if (!hub.Receive(connection, text, now.count())) sockets.Close(connection);
}

// The work touches nothing that the hub's thread does; its result comes back through the sockets' queue.
bool Server::Offload(std::function<void()> work, std::function<void()> then) {
    const std::scoped_lock lock(queueLock);
    // Only waiting jobs count, not those a worker has taken. On false neither function is run or
    // kept.
    if (queue.size() >= longestQueue) return false;
    queue.push_back([this, work = std::move(work), then = std::move(then)]() mutable {
        try {
            work();
        } catch (const std::exception&) {
            // The step that follows finds no result, and answers with the failure.
        }
        // Posted even if the work threw, so the follow-up is never lost.
        sockets.Post(std::move(then));
    });
    queued.notify_one();
    return true;
}

void Server::Work(const std::stop_token& stop) {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(queueLock);
            // On a stop request the wait returns whether jobs are left, so a worker drains the
            // queue before it leaves.
            if (!queued.wait(lock, stop, [this] { return !queue.empty(); })) return;
            job = std::move(queue.front());
            queue.pop_front();
        }
        // Runs without the lock, so that other workers and Offload need not wait for a slow job.
        job();
    }
}

}  // namespace Ovyn::Cloud
