// The only file that includes the networking library, which is slow to compile.
#include "services/cloud/WebSockets.h"

// The library's calls that take an error code then return nothing, rather than a copy of it.
#define BOOST_ASIO_NO_DEPRECATED
#include <boost/asio/connect.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/core/Log.h"
#include "services/cloud/LogLimit.h"
#include "services/cloud/Protocol.h"

namespace Ovyn::Cloud {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using Error = boost::system::error_code;
using namespace std::chrono_literals;

// Bounds the library's WebSocket handshake and, through LimitOpening, the whole opening: name
// lookup, connecting, TLS and that handshake together.
constexpr auto kOpeningTimeout = 5s;
constexpr std::size_t kMaxQueuedBytes = 1 << 20;
constexpr std::size_t kMaxReplyBytes = 1 << 20;

// Hides from the server and the client whether a Peer runs over TLS, so both hold either kind
// through one pointer type.
class Connection {
public:
    virtual ~Connection() = default;
    virtual void Accept(tcp::socket socket) = 0;
    virtual void Dial(const Address& address) = 0;
    virtual void Send(std::string text) = 0;
    virtual void End(const std::string& cause) = 0;
};

/// Lives for as long as an operation of its own is under way.
template <class Stream>
class Peer final : public Connection, public std::enable_shared_from_this<Peer<Stream>> {
public:
    template <class... Tls>
    Peer(int id, const SocketHandlers& handlers, std::chrono::milliseconds silence, asio::io_context& io, Tls&... tls)
        : id(id), handlers(handlers), silence(silence), resolver(io), opening(io), quiet(io), webSocket(io, tls...) {
        webSocket.set_option(beast::websocket::stream_base::timeout{kOpeningTimeout, silence, true});
        // Pongs do not reach OnText, so this is what lets a peer with nothing to say count as
        // heard when it answers the library's pings.
        webSocket.control_callback([this](beast::websocket::frame_type kind, beast::string_view) {
            if (kind == beast::websocket::frame_type::pong) Heard();
        });
    }

    void Accept(tcp::socket socket) override {
        Error ignored;
        const tcp::endpoint peer = socket.remote_endpoint(ignored);
        peerAddress = peer.address().to_string();
        Socket() = std::move(socket);
        webSocket.read_message_max(kMaxRequestBytes);
        LimitOpening();
        Secure(asio::ssl::stream_base::server, [this] { webSocket.async_accept(Then([this] { Open(); })); });
    }

    void Dial(const Address& address) override {
        host = peerAddress = address.Host;
        webSocket.read_message_max(kMaxReplyBytes);
        LimitOpening();
        resolver.async_resolve(
            host, std::to_string(address.Port), Then([this](const tcp::resolver::results_type& found) {
                asio::async_connect(Socket(), found, Then([this](const tcp::endpoint&) { Greet(); }));
            }));
    }

    void Send(std::string text) override {
        if (hasEnded) return;
        queuedBytes += text.size();
        if (queuedBytes > kMaxQueuedBytes) return End("it does not take what it is sent");
        queue.push_back(std::move(text));
        // Only one write may be under way at a time. A queue of exactly one means that none is; a
        // longer one is carried on by WriteNext. Before the opening, messages just wait for Open.
        if (isOpen && queue.size() == 1) WriteNext();
    }

    // The owner is told later, as it may be in the middle of sending to all of its connections.
    void End(const std::string& cause) override {
        // Closing makes the operations under way finish with an error, and their handlers call End
        // again. Only the first call gets past this line, so OnClosed comes once and with the
        // first cause.
        if (std::exchange(hasEnded, true)) return;
        Error ignored;
        Socket().close(ignored);
        opening.cancel();
        quiet.cancel();
        resolver.cancel();
        // Takes copies of the id and the cause and a reference to the shared handlers, so it can
        // run after the connection itself is gone.
        asio::post(opening.get_executor(), [&handlers = handlers, id = id, cause] { handlers.OnClosed(id, cause); });
    }

private:
    static constexpr bool kIsTls = !std::is_same_v<Stream, tcp::socket>;

    tcp::socket& Socket() { return beast::get_lowest_layer(webSocket); }

    /// The handler of an operation: takes the next step, or ends the connection over an error.
    template <class Step>
    auto Then(Step step) {
        // Holding self keeps the connection alive until the operation is done, which lets a step
        // capture plain this. The second check also drops a step whose operation succeeded just as
        // the connection ended.
        return [self = this->shared_from_this(), step](const Error& error, const auto&... results) {
            if (error) self->End(error.message());
            if (!self->hasEnded) step(results...);
        };
    }

    // The wait holds the connection, so this cannot run in the constructor, where shared_from_this
    // does not work yet. The handler also runs when the timer is cancelled; it ignores the error
    // and lets isOpen alone decide.
    void LimitOpening() {
        opening.expires_after(kOpeningTimeout);
        opening.async_wait([self = this->shared_from_this()](const Error&) {
            if (!self->isOpen) self->End("it did not open in time");
        });
    }

    void Secure([[maybe_unused]] asio::ssl::stream_base::handshake_type role, std::function<void()> next) {
        Error ignored;
        Socket().set_option(tcp::no_delay(true), ignored);
        if constexpr (kIsTls) {
            webSocket.next_layer().async_handshake(role, Then(next));
        } else {
            next();
        }
    }

    void Greet() {
        if constexpr (kIsTls) {
            // All of this must be set before the handshake in Secure: the name tells the server
            // which certificate to present, and the checks then require a trusted one issued for
            // that host.
            SSL_set_tlsext_host_name(webSocket.next_layer().native_handle(), host.c_str());
            webSocket.next_layer().set_verify_mode(asio::ssl::verify_peer);
            webSocket.next_layer().set_verify_callback(asio::ssl::host_name_verification(host));
        }
        Secure(asio::ssl::stream_base::client,
               [this] { webSocket.async_handshake(host, "/", Then([this] { Open(); })); });
    }

    void Open() {
        isOpen = true;
        opening.cancel();
        // Sets the time that AwaitWord counts from; without it the first wait could be over at
        // once and end the connection.
        Heard();
        AwaitWord();
        ReadNext();
        // Comes before OnOpened: a Send inside that handler starts a write itself if the queue is
        // empty, and starting one here afterwards would overlap it.
        if (!queue.empty()) WriteNext();
        // OnOpened may be left empty; OnText and OnClosed are called unchecked, so they must be
        // set.
        if (handlers.OnOpened) handlers.OnOpened(id, peerAddress);
    }

    void Heard() { heardAt = std::chrono::steady_clock::now(); }

    // The library's own timeout counts every byte, so a message trickled a byte at a time would keep it away; this
    // one counts only whole messages and answered pings.
    void AwaitWord() {
        // Messages do not move the timer; it looks again when it fires. With 60 s of silence
        // allowed and a pong at 45 s, it fires at 60 s, finds that 105 s is not reached and waits
        // until then.
        quiet.expires_at(heardAt + silence);
        quiet.async_wait([self = this->shared_from_this()](const Error& error) {
            if (error || self->hasEnded) return;
            if (std::chrono::steady_clock::now() >= self->heardAt + self->silence) {
                return self->End("it sent nothing whole for too long");
            }
            self->AwaitWord();
        });
    }

    void ReadNext() {
        webSocket.async_read(received, Then([this](std::size_t size) {
                                 Heard();
                                 // The text is a view into the buffer, valid only until the clear
                                 // below, so a handler must copy what it keeps. The clear is
                                 // needed because async_read appends to what is there.
                                 handlers.OnText(id, {static_cast<const char*>(received.data().data()), size});
                                 received.clear();
                                 ReadNext();
                             }));
    }

    void WriteNext() {
        // The write reads the string in place, so it stays at the front until done; push_back on a
        // deque leaves references to its elements valid.
        webSocket.async_write(asio::buffer(queue.front()), Then([this](std::size_t) {
                                  queuedBytes -= queue.front().size();
                                  queue.pop_front();
                                  if (!queue.empty()) WriteNext();
                              }));
    }

    int id;
    const SocketHandlers& handlers;
    std::chrono::milliseconds silence;
    std::string host;
    std::string peerAddress;
    tcp::resolver resolver;
    asio::steady_timer opening;
    asio::steady_timer quiet;
    std::chrono::steady_clock::time_point heardAt;
    beast::websocket::stream<Stream, false> webSocket;
    beast::flat_buffer received;
    std::deque<std::string> queue;
    std::size_t queuedBytes = 0;
    bool isOpen = false;
    bool hasEnded = false;
};

/// What the connections of one server or client share. They end with `Io`, so it comes last.
struct Endpoint {
    SocketHandlers Handlers;
    SocketLimits Limits;
    std::optional<asio::ssl::context> Tls;
    // One thread at a time is expected to run the handlers, so no state here is locked; posting
    // from other threads is still allowed.
    asio::io_context Io{1};

    // Must come before the first NewConnection, which picks the TLS kind of Peer by whether the
    // context exists.
    asio::ssl::context& UseTls() {
        asio::ssl::context& context = Tls.emplace(asio::ssl::context::tls);
        SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
        return context;
    }

    std::shared_ptr<Connection> NewConnection(int id) {
        if (Tls) return std::make_shared<Peer<asio::ssl::stream<tcp::socket>>>(id, Handlers, Limits.Silence, Io, *Tls);
        return std::make_shared<Peer<tcp::socket>>(id, Handlers, Limits.Silence, Io);
    }
};

}  // namespace

// Each admitted connection is counted in OpenFrom under its address until Leave, which needs
// AddressOf because a closed socket can no longer name its peer.
struct SocketServer::State : Endpoint {
    tcp::acceptor Acceptor{Io};
    std::unordered_map<int, std::shared_ptr<Connection>> Connections;
    std::unordered_map<int, std::string> AddressOf;  // by connection
    std::unordered_map<std::string, int> OpenFrom;   // connections by IP address, while there are any
    LogLimit TurnedAway;                             // by IP address
    int LastId = 0;
    bool IsAccepting = false;

    // After an error, such as too many open files, accepting rests until the next Serve.
    void AcceptNext() {
        IsAccepting = true;
        Acceptor.async_accept([this](const Error& error, tcp::socket socket) {
            IsAccepting = false;
            if (error) return;
            if (const std::optional<std::string> address = Admitted(socket)) {
                const int id = ++LastId;
                ++OpenFrom[AddressOf[id] = *address];
                (Connections[id] = NewConnection(id))->Accept(std::move(socket));
            }
            AcceptNext();
        });
    }

    /// The peer's address; none for a connection beyond its address's share, which is closed at once so that one
    /// address cannot fill the server.
    std::optional<std::string> Admitted(tcp::socket& socket) {
        Error error;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error) return std::nullopt;
        std::string address = peer.address().to_string();
        const auto found = OpenFrom.find(address);
        // With a share of 8, an address with 7 open gets its eighth; with 8 open it is turned
        // away.
        if (found == OpenFrom.end() || found->second < Limits.ConnectionsPerAddress) return address;
        const std::chrono::duration<double> now = std::chrono::steady_clock::now().time_since_epoch();
        if (const std::optional<int> heldBack = TurnedAway.Allows(address, now.count())) {
            Log::Warning("[Cloud] Turned away a connection from {}: it has {} open{}.", address, found->second,
                         HeldBack(*heldBack));
        }
        socket.close(error);
        return std::nullopt;
    }

    // Drops the server's hold on the connection; operations still finishing keep it alive a little
    // longer. An address's entry goes with its last connection, so OpenFrom does not grow with
    // every address ever seen.
    void Leave(int id) {
        Connections.erase(id);
        const auto address = AddressOf.extract(id);
        if (!address) return;
        const auto open = OpenFrom.find(address.mapped());
        if (--open->second == 0) OpenFrom.erase(open);
    }

    Connection* Find(int id) const {
        const auto found = Connections.find(id);
        return found == Connections.end() ? nullptr : found->second.get();
    }
};

SocketServer::SocketServer(const Address& address, const std::optional<ServerCertificate>& certificate,
                           SocketHandlers handlers, const SocketLimits& limits)
    : state(std::make_unique<State>()) {
    state->Limits = limits;
    // OnClosed is wrapped so that the connection's place is freed before the owner hears of it.
    state->Handlers = {std::move(handlers.OnOpened), std::move(handlers.OnText),
                       [this, onClosed = handlers.OnClosed](int id, const std::string& cause) {
                           state->Leave(id);
                           onClosed(id, cause);
                       }};
    if (certificate) {
        asio::ssl::context& context = state->UseTls();
        context.use_certificate_chain_file(certificate->ChainFile);
        context.use_private_key_file(certificate->KeyFile, asio::ssl::context::pem);
    }
    const auto found = tcp::resolver(state->Io).resolve(tcp::v4(), address.Host, std::to_string(address.Port));
    state->Acceptor = tcp::acceptor(state->Io, *found.begin());
}

SocketServer::~SocketServer() = default;

std::uint16_t SocketServer::Port() const {
    // Asks the socket itself, so it gives the port picked by the system when the address asked for
    // port 0.
    return state->Acceptor.local_endpoint().port();
}

void SocketServer::Serve(std::chrono::milliseconds duration) {
    if (!state->IsAccepting) state->AcceptNext();
    // Keeps run_for going for the whole duration even when accepting has stopped on an error and
    // no connection is left; otherwise it would return early.
    const auto keepRunning = asio::make_work_guard(state->Io);
    // A context that ran out of work stays stopped and would run nothing until restarted.
    state->Io.restart();
    state->Io.run_for(duration);
}

void SocketServer::Send(int connection, std::string text) {
    if (Connection* peer = state->Find(connection)) peer->Send(std::move(text));
}

void SocketServer::Close(int connection) {
    if (Connection* peer = state->Find(connection)) peer->End("the server closed it");
}

void SocketServer::Post(std::function<void()> action) {
    asio::post(state->Io, std::move(action));
}

struct SocketClient::State : Endpoint {
    std::shared_ptr<Connection> Link;
};

SocketClient::SocketClient(const Address& address, const TlsOptions& tls, SocketHandlers handlers)
    : state(std::make_unique<State>()) {
    state->Handlers = std::move(handlers);
    Error error;
    if (tls.Enabled) {
        asio::ssl::context& context = state->UseTls();
        if (tls.TrustedCertificate.empty()) {
            context.set_default_verify_paths(error);
        } else {
            context.load_verify_file(tls.TrustedCertificate, error);
        }
    }
    state->Link = state->NewConnection(0);
    // An unreadable certificate is reported like a failed connection: End posts OnClosed, which
    // runs in a Poll and not inside the constructor.
    if (error) {
        state->Link->End("the trusted certificate cannot be read");
    } else {
        state->Link->Dial(address);
    }
}

// Handlers still waiting are destroyed unrun with the context, so OnClosed does not come after
// this.
SocketClient::~SocketClient() = default;

void SocketClient::Poll() {
    state->Io.restart();
    state->Io.poll();
}

void SocketClient::Send(std::string text) {
    state->Link->Send(std::move(text));
}

}  // namespace Ovyn::Cloud
