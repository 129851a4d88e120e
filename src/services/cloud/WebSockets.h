#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/relay/Address.h"

// Text messages over WebSockets, plain or TLS. Nothing here starts a thread: handlers run inside Serve or Poll.
namespace Ovyn::Cloud {

using Address = Relay::Address;

struct SocketHandlers {
    /// The connection can carry messages; `peer` is the other side's IP address.
    std::function<void(int connection, const std::string& peer)> OnOpened;
    std::function<void(int connection, std::string_view text)> OnText;
    /// Once for every connection, also for one that never opened.
    std::function<void(int connection, const std::string& cause)> OnClosed;
};

struct ServerCertificate {
    std::filesystem::path ChainFile;
    std::filesystem::path KeyFile;
};

/// What a server grants each client, whatever it sends.
struct SocketLimits {
    /// Open or opening at once from one IP address; any beyond are closed as soon as they are accepted.
    int ConnectionsPerAddress = 8;
    /// A connection that completes no message and answers no ping for that long is closed. A ping goes out after half.
    std::chrono::milliseconds Silence{60'000};
};

class SocketServer {
public:
    /// Throws when the address cannot be bound or the certificate cannot be read.
    SocketServer(const Address& address, const std::optional<ServerCertificate>& certificate, SocketHandlers handlers,
                 const SocketLimits& limits = {});
    ~SocketServer();

    std::uint16_t Port() const;
    void Serve(std::chrono::milliseconds duration);
    /// A connection that does not take what it is sent is closed.
    void Send(int connection, std::string text);
    void Close(int connection);
    /// Runs the action inside Serve; may be called from any thread.
    void Post(std::function<void()> action);

private:
    struct State;
    std::unique_ptr<State> state;
};

struct TlsOptions {
    bool Enabled = false;
    /// Trusted in place of the system's authorities, for a server that signed its own certificate.
    std::filesystem::path TrustedCertificate;
};

/// One attempt to connect, and the connection that follows.
class SocketClient {
public:
    SocketClient(const Address& address, const TlsOptions& tls, SocketHandlers handlers);
    ~SocketClient();

    void Poll();
    /// Waits in a queue until the connection is open.
    void Send(std::string text);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Ovyn::Cloud
