/*
 * Passes UDP datagrams between a client and a server through one socket, dropping some and holding
 * back the rest. A single carrier thread takes each datagram, files it under the time it is due,
 * and sends it when that time has come. The count of forced losses is set from outside that
 * thread, so it is atomic.
 */
#include "support/LossyProxy.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace Ovyn {
namespace {

sockaddr_in Loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
}

sockaddr* Generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

}  // namespace

LossyProxy::LossyProxy(std::uint16_t serverPort, const LinkQuality& quality)
    : quality(quality), socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)), server(Loopback(serverPort)) {
    sockaddr_in anyPort = Loopback(0);
    if (bind(socket, Generic(anyPort), sizeof anyPort) != 0) throw std::system_error(errno, std::generic_category());
    carrier = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd readable{socket, POLLIN, 0};
            // Waits at most 1 ms, so that due datagrams go out and a stop is noticed even when
            // nothing arrives.
            if (poll(&readable, 1, 1) > 0) TakeDatagram();
            ReleaseDueDatagrams();
        }
    });
}

LossyProxy::~LossyProxy() {
    // Stops and joins the thread, which must not use the socket once it is closed.
    carrier = {};
    close(socket);
}

std::string LossyProxy::Address() const {
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    getsockname(socket, Generic(bound), &size);
    return "127.0.0.1:" + std::to_string(ntohs(bound.sin_port));
}

void LossyProxy::TakeDatagram() {
    std::array<char, 4096> buffer;
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const ssize_t length = recvfrom(socket, buffer.data(), buffer.size(), 0, Generic(from), &size);
    if (length < 0) return;
    const bool fromServer = from.sin_port == server.sin_port;
    if (!fromServer) client = from;
    if (!fromServer && clientLosses > 0) {
        --clientLosses;
        return;
    }
    if (std::bernoulli_distribution(quality.Loss)(random)) return;

    const auto jitter = std::uniform_int_distribution(-quality.Jitter.count(), quality.Jitter.count())(random);
    // Sorted by due time, so jitter can reorder: with a delay of 150 ms and a jitter of 40, a
    // datagram taken at 0 may be due at 190, after one taken at 50 and due at 160.
    underWay.emplace(Steady::now() + quality.Delay + std::chrono::milliseconds(jitter),
                     Datagram{fromServer ? client : server, std::string(buffer.data(), length)});
}

void LossyProxy::ReleaseDueDatagrams() {
    while (!underWay.empty() && underWay.begin()->first <= Steady::now()) {
        Datagram datagram = std::move(underWay.extract(underWay.begin()).mapped());
        sendto(socket, datagram.Bytes.data(), datagram.Bytes.size(), 0, Generic(datagram.To), sizeof datagram.To);
    }
}

}  // namespace Ovyn
