#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Ovyn::Cloud {

/// A TCP connection to the cloud that speaks WebSocket by hand, so that it can say what no honest client would.
class RawWebSocket {
public:
    using Clock = std::chrono::steady_clock;

    /// From `from`, one of the loopback addresses; the connection is made at once, without its WebSocket handshake.
    RawWebSocket(std::uint16_t port, const char* from = "127.0.0.1") : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in local{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &local.sin_addr);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        isConnected = bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                      connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    }
    ~RawWebSocket() { close(socket); }
    RawWebSocket(const RawWebSocket&) = delete;

    /// Sends the opening request; true once the server has agreed.
    bool Open(std::chrono::milliseconds within = std::chrono::seconds(5)) {
        constexpr std::string_view kUpgrade =
            "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
        if (!isConnected || !Send(kUpgrade)) return false;
        std::string answer;
        const Clock::time_point deadline = Clock::now() + within;
        while (answer.find("\r\n\r\n") == answer.npos) {
            if (!Receive(answer, deadline)) return false;
        }
        return answer.starts_with("HTTP/1.1 101");
    }

    bool Send(std::string_view bytes) const {
        return isConnected && ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == bytes.size();
    }

    /// One masked text frame, as an honest client would send it.
    bool SendText(std::string_view text) const {
        constexpr char kFinalText = '\x81', kMasked = static_cast<char>(0x80);
        constexpr std::size_t kLongestShort = 125;
        std::string frame{kFinalText};
        if (text.size() <= kLongestShort) {
            frame += static_cast<char>(kMasked | text.size());
        } else {
            frame += TextFrameHeader(text.size()).substr(1, 3);
        }
        frame.append(4, '\0');  // a mask of zeros leaves the text as it is
        return Send(frame.append(text));
    }

    /// Whether anything has come, without waiting; false once the server has ended the connection.
    bool HasHeard() {
        std::string bytes;
        Receive(bytes, Clock::now());
        return !bytes.empty();
    }

    bool HasEnded() const { return hasEnded; }

    /// Whether the server ends the connection by then; what it sends meanwhile, such as pings, is read and dropped.
    bool IsClosedBy(Clock::time_point deadline) {
        std::string ignored;
        while (Receive(ignored, deadline)) ignored.clear();
        return hasEnded;
    }

    /// A masked text frame's header for 126 or more bytes of payload, which must follow.
    static std::string TextFrameHeader(std::uint16_t payloadBytes) {
        constexpr char kFinalText = '\x81', kMasked16 = static_cast<char>(0x80 | 126);
        return {
            kFinalText, kMasked16, static_cast<char>(payloadBytes >> 8), static_cast<char>(payloadBytes & 0xFF), 0, 0,
            0,          0};
    }

private:
    /// False at the deadline or once the server has ended the connection.
    bool Receive(std::string& into, Clock::time_point deadline) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd waiting{.fd = socket, .events = POLLIN};
        if (hasEnded || left.count() < 0 || poll(&waiting, 1, static_cast<int>(left.count())) != 1) return false;
        char bytes[4096];
        const ssize_t size = recv(socket, bytes, sizeof bytes, 0);
        if (size <= 0) {
            hasEnded = true;
            return false;
        }
        into.append(bytes, size);
        return true;
    }

    int socket;
    bool isConnected = false;
    bool hasEnded = false;
};

}  // namespace Ovyn::Cloud
