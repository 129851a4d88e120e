/*
 * Turns each client's message into a request, charges it to the address's allowance, and answers
 * it through the sender. Handle runs requests under Guarded, so an exception becomes an error
 * reply. Operations that hash a password are split in two: HashThenChangeAccount checks and hands
 * over the hashing, and FinishChangingAccount ends the operation and then works through what the
 * client asked meanwhile. Watches are kept twice, by client and by path, and BeginWatch and
 * EndWatch change both together. A write passes the rules, is committed, and is then announced to
 * the watchers above, at and below its path.
 */
#include "services/cloud/server/Hub.h"

#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "services/cloud/server/Refusal.h"

namespace Ovyn::Cloud {
namespace {

// Watches that one connection may hold at a time; the next is refused until one ends.
constexpr std::size_t kMaxWatches = 32;
/// Requests that wait behind a password being hashed; an honest client sends a few while it signs in.
constexpr std::size_t kMaxWaiting = 64;
// Quotas refill by the second: 30 accounts an hour give one every 120 s, and 12 chat messages a
// minute give one every 5 s.
constexpr double kSecondsPerHour = 3600, kSecondsPerMinute = 60;
/// What a client that was away is sent at most of what it missed.
constexpr int kMissedChildren = 500;

/// What a request takes from its client's allowance: more for those that hash a password or reach the disk.
double CostOf(Operation operation) {
    // With the default limits, a burst of 400 pays for 20 sign-ins at once, and 40 a second then
    // pays for two more each second. Watching children costs as much, since it may replay hundreds
    // of them.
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

// FinishChangingAccount must know each operation named here: it takes one that it has no case for
// as a link.
bool HashesPassword(Operation operation) {
    return operation == Operation::CreateAccount || operation == Operation::SignIn || operation == Operation::Link;
}

std::string RequireSignedIn(const std::string& userId) {
    if (userId.empty()) throw Refusal("Nobody is signed in.");
    return userId;
}

// Wall-clock time for chat messages; the allowances run on the time that is passed to Receive
// instead.
std::int64_t MillisecondsSinceEpoch() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Stands in for a missing offload. Nothing ever queues here, so it has no reason to answer false.
bool RunAtOnce(const std::function<void()>& work, const std::function<void()>& then) {
    work();
    then();
    return true;
}

}  // namespace

Hub::Hub(Database& database, Sender send, const Limits& limits, Offload offload)
    : database(database),
      accounts(database),
      tree(database),
      send(std::move(send)),
      limits(limits),
      offload(offload ? std::move(offload) : RunAtOnce),
      requestAllowances(limits.RequestsPerSecond, limits.RequestBurst),
      accountAllowances(limits.AccountsPerHour / kSecondsPerHour, limits.AccountBurst),
      chatAllowances(limits.ChatMessagesPerMinute / kSecondsPerMinute, limits.ChatBurst) {
    // Written only where missing, so a value that was set earlier survives a restart. The rules
    // let anyone read these two, and none lets a client write them.
    for (const char* quota : {"Chat-Settings/Messages-Before-Ads", "Chat-Settings/Messages-Before-Ads-Step"}) {
        if (!tree.Exists(quota)) tree.Write(quota, 2);
    }
}

void Hub::Open(int connection, std::string address) {
    clients[connection].Address = std::move(address);
}

bool Hub::Receive(int connection, std::string_view text, double time) {
    now = time;
    // Parsed before anything is charged, because the cost depends on the operation. A request that
    // will wait for a hash is charged now too, not when its turn comes.
    const std::optional<Request> request = Request::Parse(text);
    Client& client = clients[connection];
    const char* cause =
        !request ? "a malformed request"
        : !requestAllowances.Take(client.Address, CostOf(request->Op), now) || client.Waiting.size() >= kMaxWaiting
            ? "too many requests"
            : nullptr;
    if (cause) {
        // The log limit decides only whether a line is written; the connection is dropped either
        // way.
        if (const std::optional<int> heldBack = dropLog.Allows(client.Address, now)) {
            Log::Warning("[Cloud] Dropped connection {} of {}: {}{}.", connection, client.Address, cause,
                         HeldBack(*heldBack));
        }
        // The client's state and watches stay until Forget is called.
        return false;
    }
    if (client.IsWaitingForHash) {
        client.Waiting.push_back(*request);
    } else {
        Handle(connection, *request);
    }
    return true;
}

void Hub::Handle(int connection, const Request& request) {
    Guarded(connection, request.Id, [&] { Answer(connection, request); });
}

// The order of the handlers matters: a Refusal is also a std::exception, and caught as one it
// would lose its message. Other failures are logged in full, while the client gets a fixed text.
void Hub::Guarded(int connection, int requestId, const std::function<void()>& step) {
    try {
        step();
    } catch (const Refusal& refusal) {
        Send(connection, {requestId, refusal.what()});
    } catch (const JsonError&) {
        Send(connection, {requestId, "The value is badly formed."});
    } catch (const std::exception& error) {
        Log::Error("[Cloud] {}", error.what());
        Send(connection, {requestId, "The server failed."});
    }
}

void Hub::Forget(int connection) {
    // EndWatch takes entries out of this same map, so the loop starts from the beginning each
    // time. Without it, watchers would still name the connection, and Notify would make a new,
    // empty client for it.
    const std::map<int, Watch>& watches = clients[connection].Watches;
    while (!watches.empty()) EndWatch(connection, watches.begin()->first);
    clients.erase(connection);
}

void Hub::NoticeOutsideChanges() {
    // SQLite changes this number when another connection commits, not for this connection's own
    // commits, which Write announces itself.
    const std::int64_t version = database.Number("PRAGMA data_version");
    if (std::exchange(dataVersion, version) == version) return;
    // Nothing comes after the latest order, so child listeners are sent nothing here, and value
    // listeners hear only of a value that differs.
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
            if (HashesPassword(request.Op)) return HashThenChangeAccount(connection, request);
            SignInTo(connection, request.Id, ChangeAccount(client, request));
    }
}

/// Answers the session that the connection has afterwards.
std::optional<Session> Hub::ChangeAccount(Client& client, const Request& request) {
    switch (request.Op) {
        case Operation::SignInAnonymously: SpendAccountAllowance(client); return accounts.SignInAnonymously();
        case Operation::Resume: return accounts.Resume(request.Value.AsString());
        case Operation::UpdateProfile:
            accounts.UpdateProfile(RequireSignedIn(client.UserId), FromJson<User>(request.Value));
            // Resuming by the same token reads the session again, so that the reply carries the
            // new profile.
            return accounts.Resume(client.Token);
        case Operation::SignOut: accounts.SignOut(client.Token); return std::nullopt;
        default: throw Refusal("There is no such operation.");
    }
}

// Hashing takes tens of milliseconds, so it is done off this thread; the client's later requests wait for it.
void Hub::HashThenChangeAccount(int connection, const Request& request) {
    Client& client = clients[connection];
    Credential credential = FromJson<Credential>(request.Value);
    // Whatever can be refused without the hash is refused first, so that it takes no place in the
    // queue. The account allowance is also spent here, and is not given back if making the account
    // fails later.
    if (request.Op != Operation::SignIn) Accounts::RequireWellFormed(credential);
    if (request.Op == Operation::Link) RequireSignedIn(client.UserId);
    if (request.Op == Operation::CreateAccount ||
        (request.Op == Operation::SignIn && accounts.MakesAccount(credential)))
        SpendAccountAllowance(client);

    std::string salt = request.Op == Operation::SignIn ? accounts.SaltOf(credential) : Accounts::NewSalt();
    // Both steps share this slot: hash fills it, possibly on another thread, and finish reads it
    // afterwards. It stays empty if hashing throws.
    const auto secret = std::make_shared<std::optional<Accounts::Hashed>>();
    const auto hash = [secret, credential, salt = std::move(salt)] { *secret = Accounts::HashOf(credential, salt); };
    const auto finish = [this, connection, request, credential = std::move(credential), secret] {
        FinishChangingAccount(connection, request, credential, *secret);
    };
    // Set before the offload, because RunAtOnce finishes within the call and clears it; set
    // afterwards, it would hold the client's requests back for good.
    client.IsWaitingForHash = true;
    if (!offload(hash, finish)) {
        client.IsWaitingForHash = false;
        throw Refusal("The server is busy: try again in a moment.");
    }
}

/// A secret that could not be hashed is none.
void Hub::FinishChangingAccount(int connection, const Request& request, const Credential& credential,
                                const std::optional<Accounts::Hashed>& secret) {
    // Looked up with find, since clients[connection] would bring a forgotten connection back.
    const auto found = clients.find(connection);
    if (found == clients.end()) return;  // gone meanwhile
    Client& client = found->second;
    client.IsWaitingForHash = false;
    Guarded(connection, request.Id, [&] {
        if (!secret) throw std::runtime_error("The password could not be hashed.");
        switch (request.Op) {
            case Operation::CreateAccount:
                return SignInTo(connection, request.Id, accounts.Create(credential, *secret));
            case Operation::SignIn: return SignInTo(connection, request.Id, accounts.SignIn(credential, *secret));
            default:
                // Still the user that was checked before hashing, because the client's later
                // requests, a sign-out among them, have been waiting.
                accounts.Link(client.UserId, credential, *secret);
                SignInTo(connection, request.Id, accounts.Resume(client.Token));
        }
    });
    // A waiting request may itself start a hash. The loop then stops, and the end of that hash
    // takes up the rest, which keeps the answers in order.
    while (!client.IsWaitingForHash && !client.Waiting.empty()) {
        const Request next = std::move(client.Waiting.front());
        client.Waiting.pop_front();
        Handle(connection, next);
    }
}

void Hub::SignInTo(int connection, int requestId, const std::optional<Session>& session) {
    Client& client = clients[connection];
    // No session clears both, which signs the connection out, and the client is answered with an
    // empty value.
    client.Token = session ? session->Token : "";
    client.UserId = session ? session->Account.UserId : "";
    Send(connection, {requestId, "", session ? ToJson(*session) : Json()});
}

void Hub::SpendAccountAllowance(const Client& client) {
    if (!accountAllowances.Take(client.Address, 1, now)) {
        throw Refusal("Too many accounts have been made from this address: try again later.");
    }
}

/// Answers the request's path in normal form.
std::string Hub::Permit(const Client& client, Access kind, const Request& request) const {
    // Callers go on with the returned path, not the request's: the rules and the watchers compare
    // paths as plain text.
    const std::optional<std::string> path = NormalPath(request.Path);
    if (!path) throw Refusal("The path is badly formed.");
    if (!IsAllowed({kind, client.UserId, *path, request.Value}, tree)) throw Refusal("Permission denied.");
    return *path;
}

// The writer hears last, so that its own listeners have the change by the time it is acknowledged.
void Hub::Write(int connection, const Request& request) {
    const Client& client = clients[connection];
    const std::string written = Permit(client, Access::Write, request);
    const bool isPost = IsChatPost(written, request.Value);
    if (isPost && !chatAllowances.Take(client.UserId, 1, now)) throw Refusal("Too many messages: wait a little.");
    // Taken before the write, so that children with a later order can be told as added.
    const std::int64_t orderBefore = tree.LatestOrder();
    // The message and the trimming of old ones are committed together. If either throws, neither
    // is kept and no watcher is told.
    database.Transaction([&] {
        if (!isPost) return tree.Write(written, request.Value);
        tree.Write(written, StampedChatPost(request.Value, accounts.Profile(client.UserId), MillisecondsSinceEpoch()));
        tree.KeepNewestChildren(kChatPath, limits.ChatHistory);
    });

    // Walks up from the written path: for a/b/c it tells the watchers of a/b/c, a/b and a, whose
    // values contain the change.
    for (std::string path = written; !path.empty(); path = ParentOf(path)) Notify(path, orderBefore);
    // The character 0 follows / directly in ASCII, so the range from a/b/ up to a/b0 holds exactly
    // the paths below a/b, and leaves out a neighbour such as a/bc.
    const auto end = watchers.lower_bound(written + "0");
    for (auto below = watchers.lower_bound(written + "/"); below != end; ++below) Notify(below->first, orderBefore);
    Send(connection, {request.Id});
}

void Hub::BeginWatch(int connection, const Request& request) {
    Client& client = clients[connection];
    const bool ofChildren = request.Op == Operation::WatchChildren;
    const std::string path = Permit(client, ofChildren ? Access::WatchChildren : Access::Read, request);
    // Replies to a watch carry its request's id, so a second watch under the same id could not be
    // told from the first.
    if (client.Watches.size() >= kMaxWatches || client.Watches.contains(request.Id))
        throw Refusal("Too many listeners.");

    // The right side is evaluated first, so a read that throws leaves no watch behind. A child
    // watch keeps no value, since it goes by order.
    const Watch& watch = client.Watches[request.Id] = {path, ofChildren, ofChildren ? Json() : tree.Read(path)};
    watchers[path].emplace(connection, request.Id);
    if (!ofChildren) return Send(connection, {request.Id, "", watch.LastValue});

    // A client that names the last order it saw gets what came after it; a new one gets the usual
    // replay.
    const int limit = request.After > 0 ? kMissedChildren : kReplayedChildren;
    for (const Tree::Child& child : tree.Children(path, request.After, limit))
        SendChild({connection, request.Id}, child);
}

void Hub::EndWatch(int connection, int id) {
    const auto watch = clients[connection].Watches.extract(id);
    // An id that is not watched is ignored.
    if (!watch) return;
    const auto group = watchers.find(watch.mapped().Path);
    group->second.erase({connection, id});
    // Empty groups are removed, so that Write and NoticeOutsideChanges visit only paths that
    // somebody watches.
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
        // Stores the new value and compares the old one with it, so a write to a parent that
        // leaves this path as it was sends nothing.
        if (std::exchange(watch.LastValue, *value) != *value) Send(connection, {id, "", *value});
    }
}

// The order goes along so that the client can hand it back as After when it watches again.
void Hub::SendChild(Watcher watcher, const Tree::Child& child) const {
    Send(watcher.first, {watcher.second, "", child.Value, child.Key, child.Order});
}

void Hub::Send(int connection, const Reply& reply) const {
    send(connection, ToJson(reply).Dump());
}

}  // namespace Ovyn::Cloud
