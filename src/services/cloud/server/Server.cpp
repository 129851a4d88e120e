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

Server::Server(const Address& address, const std::filesystem::path& dataFolder,
               const std::optional<ServerCertificate>& certificate)
    : sockets(address, certificate,
              {std::bind_front(&Server::Receive, this),
               [this](int connection, const std::string&) { hub.Forget(connection); }}),
      database(DatabaseFile(dataFolder)),
      hub(database, std::bind_front(&SocketServer::Send, &sockets)) {}

void Server::ServeUntil(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        try {
            sockets.Serve(kTick);
            hub.NoticeOutsideChanges();
        } catch (const std::exception& error) {
            Log::Error("[Cloud] {}", error.what());
        }
    }
}

void Server::Receive(int connection, std::string_view text) {
    const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
    if (!hub.Receive(connection, text, now.count())) sockets.Close(connection);
}

}  // namespace Ovyn::Cloud
