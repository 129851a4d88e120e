/*
 * Answers HTTP requests on a worker thread, one connection at a time and one request on each, and
 * keeps what it was asked. A test sets its answers, lets the code under test call Url, then reads
 * the requests back. The mutex guards the answers and the requests, which both threads use.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/platform/Descriptor.h"

namespace Ovyn {

/// A real HTTP server on a free loopback port. A target without an answer gets a 404.
class LoopbackWebServer {
public:
    struct Request {
        std::string Method, Target, Body;
    };

    LoopbackWebServer() : listener(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The port stays zero, so bind picks a free one, and getsockname reads it back into the
        // same address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (::bind(listener.Get(), generic, size) || ::listen(listener.Get(), 8)) throw std::runtime_error("no port");
        ::getsockname(listener.Get(), generic, &size);
        port = ntohs(address.sin_port);
        worker = std::jthread([this] {
            while (const Descriptor client{::accept(listener.Get(), nullptr, nullptr)}) Serve(client);
        });
    }

    // Ends the blocked accept, so that the worker leaves its loop and can be joined; without this
    // the join could wait forever.
    ~LoopbackWebServer() { ::shutdown(listener.Get(), SHUT_RDWR); }

    std::string Address() const { return fmt::format("127.0.0.1:{}", port); }
    std::string Url(std::string_view target = "") const { return fmt::format("http://{}{}", Address(), target); }

    void Answer(const std::string& target, std::string body, int status = 200) {
        const std::scoped_lock lock(mutex);
        answers[target] = {status, std::move(body)};
    }

    std::vector<Request> Requests() {
        const std::scoped_lock lock(mutex);
        return requests;
    }

private:
    static constexpr std::string_view kEndOfHead = "\r\n\r\n";

    static bool IsWhole(const std::string& text) {
        constexpr std::string_view kLength = "Content-Length: ";
        const std::size_t end = text.find(kEndOfHead), length = text.find(kLength);
        // Without a Content-Length in the head the body counts as empty. With the blank line found
        // at 60 and a length of 5, the request is whole from 60 + 4 + 5 = 69 bytes on.
        const std::size_t bodySize = length < end ? std::stoul(text.substr(length + kLength.size())) : 0;
        return end != text.npos && text.size() >= end + kEndOfHead.size() + bodySize;
    }

    void Serve(const Descriptor& client) {
        std::string text;
        for (std::array<char, 4096> chunk; !IsWhole(text);) {
            const ssize_t count = ::recv(client.Get(), chunk.data(), chunk.size(), 0);
            if (count <= 0) return;
            text.append(chunk.data(), count);
        }
        const std::vector<std::string> words = Split(text, " ");
        const std::scoped_lock lock(mutex);
        requests.push_back({words[0], words[1], text.substr(text.find(kEndOfHead) + kEndOfHead.size())});
        // Keeps an answer that was set, and otherwise stores an empty 404, which a later Answer
        // replaces.
        const auto [status, body] = answers.try_emplace(words[1], 404, "").first->second;
        const std::string reply = fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                              status, body.size(), body);
        ::send(client.Get(), reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    Descriptor listener;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, std::pair<int, std::string>> answers;
    std::vector<Request> requests;
    // Declared last, so that it is destroyed and joined first, while the members that Serve uses
    // still exist.
    std::jthread worker;
};

}  // namespace Ovyn
