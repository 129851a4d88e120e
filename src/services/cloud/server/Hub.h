#pragma once

#include <map>
#include <set>

#include "services/cloud/server/Accounts.h"
#include "services/cloud/server/Rules.h"
#include "services/relay/server/RateLimit.h"

namespace Ovyn::Cloud {

/// The cloud without its sockets: takes the clients' messages and a clock, and gives messages.
class Hub {
public:
    using Sender = std::function<void(int connection, std::string text)>;

    Hub(Database& database, Sender send);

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
        std::string Token;
        std::string UserId;
        std::map<int, Watch> Watches;  // by the id of their request
        Relay::RateLimit Allowance{/*perSecond=*/20, /*burst=*/200};
    };

    /// A connection and the id of one of its watches.
    using Watcher = std::pair<int, int>;

    void Answer(int connection, const Request& request);
    std::optional<Session> ChangeAccount(const Client& client, const Request& request);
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
    std::map<int, Client> clients;
    std::map<std::string, std::set<Watcher>> watchers;  // by path
    std::int64_t dataVersion = 0;
};

}  // namespace Ovyn::Cloud
