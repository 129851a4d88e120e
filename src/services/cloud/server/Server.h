#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>

#include "services/cloud/WebSockets.h"
#include "services/cloud/server/Hub.h"

namespace Ovyn::Cloud {

/// Where a server with that data folder keeps everything. The folder is made if need be.
std::filesystem::path DatabaseFile(const std::filesystem::path& dataFolder);

/// The accounts and the database on a TCP port.
class Server {
public:
    /// Throws when the address cannot be bound, or a file cannot be opened.
    Server(const Address& address, const std::filesystem::path& dataFolder,
           const std::optional<ServerCertificate>& certificate = {}, const Limits& limits = {});

    std::uint16_t Port() const { return sockets.Port(); }
    void ServeUntil(const std::stop_token& stop);

private:
    void Receive(int connection, std::string_view text);
    bool Offload(std::function<void()> work, std::function<void()> then);
    void Work(const std::stop_token& stop);

    SocketServer sockets;
    Database database;
    Hub hub;
    std::size_t longestQueue;
    std::mutex queueLock;
    std::condition_variable_any queued;
    std::deque<std::function<void()>> queue;
    std::vector<std::jthread> workers;  // last, so that they stop first
};

}  // namespace Ovyn::Cloud
