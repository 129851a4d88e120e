/*
 * Turns the callbacks of the cloud client into plain calls that return a reply, for tests. A
 * request goes through Await, which keeps polling the client on the calling thread until the
 * handler has stored the answer. SignIn has to succeed before Post, which takes the sender's id
 * from the current session.
 */
#pragma once

#include <thread>

#include "services/cloud/client/Client.h"
#include "support/Needed.h"
#include "support/SceneTest.h"

namespace Ovyn::Cloud {

inline const std::string kMessages = "Public-Chat/Messages/";

inline Json ChatRecord(const std::string& senderId, const std::string& text) {
    return Json::Map{{"SenderUserId", senderId},
                     {"SenderName", "Sara"},
                     {"SenderFlag", "JO"},
                     {"Message", text},
                     {"TimeSent", Json::Map{{"Timestamp", 1'700'000'000'000}}}};
}

/// Sockets run on real time, so this waits on it; false after ten seconds.
inline bool PollUntil(Client& client, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (client.Poll(); !condition(); client.Poll()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Makes a request with the handler that it is given, and waits for the answer.
inline Reply Await(Client& client, const std::function<void(Client::Handler)>& request) {
    // Shared with the handler, so that a reply that comes after the wait was given up still has a
    // place to go when this function has returned.
    const auto answer = std::make_shared<std::optional<Reply>>();
    request([answer](const Reply& reply) { *answer = reply; });
    PollUntil(client, [&] { return answer->has_value(); });
    return answer->value_or(Reply{.Error = "No answer."});
}

inline Reply SignIn(Client& client) {
    return Await(client, [&](Client::Handler done) { client.SignInAnonymously(done); });
}

inline Reply Post(Client& client, const std::string& text) {
    // Needed throws here if there is no session, before anything is sent.
    const Json record = ChatRecord(Needed(client.CurrentSession()).Account.UserId, text);
    return Await(client, [&](Client::Handler done) { client.Write(kMessages + NewPushKey(), record, done); });
}

}  // namespace Ovyn::Cloud
