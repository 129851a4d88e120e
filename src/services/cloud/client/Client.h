#pragma once

#include <map>

#include "services/cloud/Protocol.h"
#include "services/cloud/WebSockets.h"

namespace Ovyn::Cloud {

struct ClientOptions {
    /// Asked before each attempt to connect.
    std::function<Address()> Server;
    TlsOptions Tls;
    /// From an earlier run.
    std::optional<Session> Stored;
    /// The user has signed in or out, or the profile has changed.
    std::function<void()> OnSessionChanged;
    /// A new connection has opened: the first, or one after a loss.
    std::function<void()> OnConnected;
};

/// Talks to the cloud. It connects when first asked for something, and from then on again after every loss or failed
/// attempt, so that a server which comes up later is found; its listeners then go on where they were. Every handler
/// runs inside Poll. A request is answered exactly once, with an error when the connection fails first.
class Client {
public:
    using Handler = std::function<void(const Reply&)>;

    explicit Client(ClientOptions options);
    ~Client();

    void Poll();
    bool IsConnected() const { return isConnected; }
    bool HasRequestsInFlight() const { return !pending.empty(); }
    /// Known at once for a returning player, even while the server is out of reach.
    const std::optional<Session>& CurrentSession() const { return session; }

    void SignInAnonymously(Handler done) { ChangeAccount(Operation::SignInAnonymously, {}, std::move(done)); }
    void CreateAccount(const Credential& credential, Handler done);
    void SignIn(const Credential& credential, Handler done);
    void Link(const Credential& credential, Handler done);
    void UpdateProfile(const std::string& displayName, const std::string& photoUrl, Handler done);
    /// Takes effect here at once.
    void SignOut();

    void Read(const std::string& path, Handler done) { Ask({.Op = Operation::Read, .Path = path}, std::move(done)); }
    /// Null deletes. The answer comes once the server has stored the change.
    void Write(const std::string& path, Json value, Handler done);
    /// Told the value now and after every change. Both watches answer an id for Unwatch; an error ends a watch.
    int WatchValue(const std::string& path, Handler changed);
    /// Told each of the newest children, and then each new one.
    int WatchChildren(const std::string& path, Handler added);
    void Unwatch(int id);

private:
    using Clock = std::chrono::steady_clock;

    struct Watch {
        Request Subscription;
        Handler Notify;
        std::optional<Json> LastValue;
    };

    void Ask(Request request, Handler done);
    void ChangeAccount(Operation operation, Json value, Handler done);
    int BeginWatch(Operation operation, const std::string& path, Handler notify);
    void SetSession(std::optional<Session> next);

    void Connect();
    void Send(const Request& request);
    void Deliver(const Reply& reply);
    void DeliverToWatch(const Reply& reply);
    void HandleLoss(const std::string& cause);

    ClientOptions options;
    std::optional<Session> session;
    std::unique_ptr<SocketClient> socket;
    std::vector<std::string> received;
    std::optional<std::string> lossCause;
    bool wantsConnection = false;
    bool hasOpened = false;
    bool isConnected = false;
    Clock::time_point nextAttempt;
    Clock::duration retryDelay{};

    int lastId = 0;
    std::map<int, Handler> pending;
    std::map<int, Watch> watches;
};

}  // namespace Ovyn::Cloud
