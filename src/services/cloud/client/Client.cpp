/*
 * Keeps one connection to the server and matches what arrives to the waiting requests and watches.
 * Ask and BeginWatch file a handler under an id from one shared counter, and a reply's id finds it
 * again. The socket's handlers only take notes, which Poll then works through in order: opening,
 * replies, loss. After a loss the pending requests fail, while the watches stay and are sent again
 * by the next Connect.
 */
#include "services/cloud/client/Client.h"

#include "engine/core/Records.h"

namespace Ovyn::Cloud {
namespace {

constexpr std::chrono::milliseconds kFirstRetry(250);
constexpr std::chrono::milliseconds kLongestRetry(4000);

void Tell(const Client::Handler& handler, const Reply& reply) {
    if (handler) Guarded(nullptr, [&] { handler(reply); });
}

}  // namespace

Client::Client(ClientOptions clientOptions) : options(std::move(clientOptions)), session(options.Stored) {}

Client::~Client() = default;

void Client::Poll() {
    if (!socket && wantsConnection && Clock::now() >= nextAttempt) Connect();
    if (!socket) return;
    socket->Poll();
    if (std::exchange(hasOpened, false)) {
        isConnected = true;
        retryDelay = {};
        if (options.OnConnected) options.OnConnected();
    }
    for (const std::string& text : std::exchange(received, {})) {
        if (const std::optional<Reply> reply = Reply::Parse(text)) Deliver(*reply);
    }
    // Comes last, so replies that arrived before the loss are still delivered and their requests
    // are not failed.
    if (const std::optional<std::string> cause = std::exchange(lossCause, {})) HandleLoss(*cause);
}

void Client::CreateAccount(const Credential& credential, Handler done) {
    ChangeAccount(Operation::CreateAccount, ToJson(credential), std::move(done));
}

void Client::SignIn(const Credential& credential, Handler done) {
    ChangeAccount(Operation::SignIn, ToJson(credential), std::move(done));
}

void Client::Link(const Credential& credential, Handler done) {
    ChangeAccount(Operation::Link, ToJson(credential), std::move(done));
}

void Client::UpdateProfile(const std::string& displayName, const std::string& photoUrl, Handler done) {
    ChangeAccount(Operation::UpdateProfile, ToJson(User{.DisplayName = displayName, .PhotoUrl = photoUrl}),
                  std::move(done));
}

void Client::SignOut() {
    if (!session) return;
    // Has to precede SetSession: if there is no socket, Ask connects, and Connect resumes only a
    // session that is still set.
    Ask({.Op = Operation::SignOut}, {});
    SetSession({});
}

void Client::Write(const std::string& path, Json value, Handler done) {
    Ask({.Op = Operation::Write, .Path = path, .Value = std::move(value)}, std::move(done));
}

int Client::WatchValue(const std::string& path, Handler changed) {
    return BeginWatch(Operation::WatchValue, path, std::move(changed));
}

int Client::WatchChildren(const std::string& path, Handler added) {
    return BeginWatch(Operation::WatchChildren, path, std::move(added));
}

void Client::Unwatch(int id) {
    if (watches.erase(id) > 0 && socket) Send({.Op = Operation::Unwatch, .Value = id});
}

void Client::Ask(Request request, Handler done) {
    // Connects at once, without waiting for nextAttempt. Connect may itself ask to resume the
    // session, which then gets the lower id and is sent first.
    if (!socket) Connect();
    request.Id = ++lastId;
    pending[request.Id] = std::move(done);
    Send(request);
}

void Client::ChangeAccount(Operation operation, Json value, Handler done) {
    Ask({.Op = operation, .Value = std::move(value)}, [this, done = std::move(done)](const Reply& reply) {
        // Comes before Tell, so the handler already finds the new session.
        if (!reply.Failed()) SetSession(FromJson<Session>(reply.Value));
        Tell(done, reply);
    });
}

int Client::BeginWatch(Operation operation, const std::string& path, Handler notify) {
    const Request subscription{++lastId, operation, path};
    watches[subscription.Id] = {subscription, std::move(notify)};
    wantsConnection = true;
    // Without a socket nothing is sent here, as Connect sends every watch.
    if (socket) Send(subscription);
    return subscription.Id;
}

void Client::SetSession(std::optional<Session> next) {
    session = std::move(next);
    if (options.OnSessionChanged) options.OnSessionChanged();
}

// The server answers in order, so whatever follows the token is asked as its user.
void Client::Connect() {
    wantsConnection = true;
    socket = std::make_unique<SocketClient>(
        options.Server(), options.Tls,
        SocketHandlers{[this](int, const std::string&) { hasOpened = true; },
                       [this](int, std::string_view text) { received.emplace_back(text); },
                       [this](int, const std::string& cause) { lossCause = cause; }});
    if (session) {
        Ask({.Op = Operation::Resume, .Value = session->Token}, [this, token = session->Token](const Reply& reply) {
            // The user may have signed in again meanwhile; a late refusal of the old token must
            // not end the new session.
            if (reply.Error == kUnknownSession && session && session->Token == token) SetSession({});
        });
    }
    for (const auto& [id, watch] : watches) Send(watch.Subscription);
}

void Client::Send(const Request& request) {
    socket->Send(ToJson(request).Dump());
}

void Client::Deliver(const Reply& reply) {
    if (const auto request = pending.extract(reply.Id)) {
        Tell(request.mapped(), reply);
    } else {
        DeliverToWatch(reply);
    }
}

// A first value is told even when it is null, because an empty LastValue equals no value at all.
void Client::DeliverToWatch(const Reply& reply) {
    const auto found = watches.find(reply.Id);
    if (found == watches.end()) return;
    Watch& watch = found->second;
    const Handler notify = watch.Notify;  // it may end its own watch
    if (reply.Failed()) {
        watches.erase(found);
    } else if (watch.Subscription.Op == Operation::WatchChildren) {
        // Goes out with the subscription after a reconnect, to carry on from the last child told.
        watch.Subscription.After = reply.Order;
    } else if (std::exchange(watch.LastValue, reply.Value) == reply.Value) {
        return;  // told again after a reconnect
    }
    Tell(notify, reply);
}

void Client::HandleLoss(const std::string& cause) {
    socket.reset();
    isConnected = false;
    // From zero the waits are 250, 500, 1000, 2000 and then 4000 ms; a connection that opens sets
    // the delay back to zero.
    retryDelay = std::clamp<Clock::duration>(2 * retryDelay, kFirstRetry, kLongestRetry);
    nextAttempt = Clock::now() + retryDelay;
    // Emptied first, so a request that a handler makes here joins a new connection and is not
    // failed with the old ones.
    for (const auto& [id, done] : std::exchange(pending, {})) Tell(done, {id, "No connection to the server: " + cause});
}

}  // namespace Ovyn::Cloud
