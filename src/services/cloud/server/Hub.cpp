#include "services/cloud/server/Hub.h"

#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "services/cloud/server/Refusal.h"

namespace Ovyn::Cloud {
namespace {

constexpr std::size_t kMaxWatches = 32;
/// What a client that was away is sent at most of what it missed.
constexpr int kMissedChildren = 500;

/// What a request takes from its client's allowance: more for those that hash a password or reach the disk.
double CostOf(Operation operation) {
    switch (operation) {
        case Operation::SignInAnonymously:
        case Operation::CreateAccount:
        case Operation::SignIn:
        case Operation::Link:
        case Operation::WatchChildren: return 20;
        case Operation::UpdateProfile:
        case Operation::Write: return 4;
        default: return 1;
    }
}

std::string RequireSignedIn(const std::string& userId) {
    if (userId.empty()) throw Refusal("Nobody is signed in.");
    return userId;
}

}  // namespace

Hub::Hub(Database& database, Sender send)
    : database(database), accounts(database), tree(database), send(std::move(send)) {
    for (const char* quota : {"Chat-Settings/Messages-Before-Ads", "Chat-Settings/Messages-Before-Ads-Step"}) {
        if (!tree.Exists(quota)) tree.Write(quota, 2);
    }
}

bool Hub::Receive(int connection, std::string_view text, double now) {
    const std::optional<Request> request = Request::Parse(text);
    if (!request || !clients[connection].Allowance.Spend(CostOf(request->Op), now)) {
        Log::Warning("[Cloud] Dropped connection {}: {}.", connection,
                     request ? "too many requests" : "a malformed request");
        return false;
    }
    try {
        Answer(connection, *request);
    } catch (const Refusal& refusal) {
        Send(connection, {request->Id, refusal.what()});
    } catch (const JsonError&) {
        Send(connection, {request->Id, "The value is badly formed."});
    } catch (const std::exception& error) {
        Log::Error("[Cloud] {}", error.what());
        Send(connection, {request->Id, "The server failed."});
    }
    return true;
}

void Hub::Forget(int connection) {
    const std::map<int, Watch>& watches = clients[connection].Watches;
    while (!watches.empty()) EndWatch(connection, watches.begin()->first);
    clients.erase(connection);
}

void Hub::NoticeOutsideChanges() {
    const std::int64_t version = database.Number("PRAGMA data_version");
    if (std::exchange(dataVersion, version) == version) return;
    for (const auto& [path, group] : watchers) Notify(path, tree.LatestOrder());
}

void Hub::Answer(int connection, const Request& request) {
    Client& client = clients[connection];
    switch (request.Op) {
        case Operation::Read:
            return Send(connection, {request.Id, "", tree.Read(Permit(client, Access::Read, request))});
        case Operation::Write: return Write(connection, request);
        case Operation::WatchValue:
        case Operation::WatchChildren: return BeginWatch(connection, request);
        case Operation::Unwatch: return EndWatch(connection, request.Value.AsInt());
        default:
            const std::optional<Session> session = ChangeAccount(client, request);
            client.Token = session ? session->Token : "";
            client.UserId = session ? session->Account.UserId : "";
            Send(connection, {request.Id, "", session ? ToJson(*session) : Json()});
    }
}

/// Answers the session that the connection has afterwards.
std::optional<Session> Hub::ChangeAccount(const Client& client, const Request& request) {
    switch (request.Op) {
        case Operation::SignInAnonymously: return accounts.SignInAnonymously();
        case Operation::CreateAccount: return accounts.Create(FromJson<Credential>(request.Value));
        case Operation::SignIn: return accounts.SignIn(FromJson<Credential>(request.Value));
        case Operation::Resume: return accounts.Resume(request.Value.AsString());
        case Operation::Link:
            accounts.Link(RequireSignedIn(client.UserId), FromJson<Credential>(request.Value));
            return accounts.Resume(client.Token);
        case Operation::UpdateProfile:
            accounts.UpdateProfile(RequireSignedIn(client.UserId), FromJson<User>(request.Value));
            return accounts.Resume(client.Token);
        case Operation::SignOut: accounts.SignOut(client.Token); return std::nullopt;
        default: throw Refusal("There is no such operation.");
    }
}

/// Answers the request's path in normal form.
std::string Hub::Permit(const Client& client, Access kind, const Request& request) const {
    const std::optional<std::string> path = NormalPath(request.Path);
    if (!path) throw Refusal("The path is badly formed.");
    if (!IsAllowed({kind, client.UserId, *path, request.Value}, tree)) throw Refusal("Permission denied.");
    return *path;
}

// The writer hears last, so that its own listeners have the change by the time it is acknowledged.
void Hub::Write(int connection, const Request& request) {
    const std::string written = Permit(clients[connection], Access::Write, request);
    const std::int64_t orderBefore = tree.LatestOrder();
    tree.Write(written, request.Value);

    for (std::string path = written; !path.empty(); path = ParentOf(path)) Notify(path, orderBefore);
    const auto end = watchers.lower_bound(written + "0");
    for (auto below = watchers.lower_bound(written + "/"); below != end; ++below) Notify(below->first, orderBefore);
    Send(connection, {request.Id});
}

void Hub::BeginWatch(int connection, const Request& request) {
    Client& client = clients[connection];
    const bool ofChildren = request.Op == Operation::WatchChildren;
    const std::string path = Permit(client, ofChildren ? Access::WatchChildren : Access::Read, request);
    if (client.Watches.size() >= kMaxWatches || client.Watches.contains(request.Id))
        throw Refusal("Too many listeners.");

    const Watch& watch = client.Watches[request.Id] = {path, ofChildren, ofChildren ? Json() : tree.Read(path)};
    watchers[path].emplace(connection, request.Id);
    if (!ofChildren) return Send(connection, {request.Id, "", watch.LastValue});

    const int limit = request.After > 0 ? kMissedChildren : kReplayedChildren;
    for (const Tree::Child& child : tree.Children(path, request.After, limit))
        SendChild({connection, request.Id}, child);
}

void Hub::EndWatch(int connection, int id) {
    const auto watch = clients[connection].Watches.extract(id);
    if (!watch) return;
    const auto group = watchers.find(watch.mapped().Path);
    group->second.erase({connection, id});
    if (group->second.empty()) watchers.erase(group);
}

// The database is asked once, however many listen.
void Hub::Notify(const std::string& path, std::int64_t addedAfter) {
    const auto group = watchers.find(path);
    if (group == watchers.end()) return;
    const std::vector<Tree::Child> added = tree.Children(path, addedAfter, kMissedChildren);
    std::optional<Json> value;
    for (const auto& [connection, id] : group->second) {
        Watch& watch = clients[connection].Watches[id];
        if (watch.OfChildren) {
            for (const Tree::Child& child : added) SendChild({connection, id}, child);
            continue;
        }
        if (!value) value = tree.Read(path);
        if (std::exchange(watch.LastValue, *value) != *value) Send(connection, {id, "", *value});
    }
}

void Hub::SendChild(Watcher watcher, const Tree::Child& child) const {
    Send(watcher.first, {watcher.second, "", child.Value, child.Key, child.Order});
}

void Hub::Send(int connection, const Reply& reply) const {
    send(connection, ToJson(reply).Dump());
}

}  // namespace Ovyn::Cloud
