#pragma once

#include <deque>
#include <map>
#include <set>

#include "services/cloud/LogLimit.h"
#include "services/cloud/server/Accounts.h"
#include "services/cloud/server/Limits.h"
#include "services/cloud/server/Rules.h"

namespace Ovyn::Cloud {

/// The cloud without its sockets: takes the clients' messages and a clock, and gives messages.
class Hub {
public:
    using Sender = std::function<void(int connection, std::string text)>;
    /// Runs the work elsewhere and then the step on the hub's thread; false, running neither, when too much waits.
    using Offload = std::function<bool(std::function<void()> work, std::function<void()> then)>;

    /// Without an offload, the slow work is done at once.
    Hub(Database& database, Sender send, const Limits& limits = {}, Offload offload = {});

    /// The address whose allowances the connection's requests draw on; a connection that is not opened has none.
    void Open(int connection, std::string address);
    /// False when the client must be dropped, for a cause that has been logged.
    bool Receive(int connection, std::string_view text, double now);
    void Forget(int connection);
    /// Tells the value listeners what another process has changed in the database.
    void NoticeOutsideChanges();

private:
    struct Watch {
        std::string Path;
        bool OfChildren = false;
        Json LastValue;
    };

    struct Client {
        std::string Address;
        std::string Token;
        std::string UserId;
        std::map<int, Watch> Watches;  // by the id of their request
        /// While a password is hashed, what the client asks next waits, so that it is answered in order.
        bool IsWaitingForHash = false;
        std::deque<Request> Waiting;
    };

    /// A connection and the id of one of its watches.
    using Watcher = std::pair<int, int>;

    void Handle(int connection, const Request& request);
    /// Answers the request with an error when the step throws.
    void Guarded(int connection, int requestId, const std::function<void()>& step);
    void Answer(int connection, const Request& request);
    std::optional<Session> ChangeAccount(Client& client, const Request& request);
    void HashThenChangeAccount(int connection, const Request& request);
    void FinishChangingAccount(int connection, const Request& request, const Credential& credential,
                               const std::optional<Accounts::Hashed>& secret);
    void SignInTo(int connection, int requestId, const std::optional<Session>& session);
    void SpendAccountAllowance(const Client& client);
    std::string Permit(const Client& client, Access kind, const Request& request) const;
    void Write(int connection, const Request& request);
    void BeginWatch(int connection, const Request& request);
    void EndWatch(int connection, int id);
    void Notify(const std::string& path, std::int64_t addedAfter);
    void SendChild(Watcher watcher, const Tree::Child& child) const;
    void Send(int connection, const Reply& reply) const;

    Database& database;
    Accounts accounts;
    Tree tree;
    Sender send;
    Limits limits;
    Offload offload;
    Quotas requestAllowances;  // by address
    Quotas accountAllowances;  // by address
    Quotas chatAllowances;     // by user
    LogLimit dropLog;          // by address
    double now = 0;            // s, of the latest request
    std::map<int, Client> clients;
    std::map<std::string, std::set<Watcher>> watchers;  // by path
    std::int64_t dataVersion = 0;
};

}  // namespace Ovyn::Cloud
