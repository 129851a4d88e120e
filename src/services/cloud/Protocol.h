#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Describe.h"

// What a client and the cloud say to each other: one JSON record in each WebSocket message.
namespace Ovyn::Cloud {

inline constexpr std::size_t kMaxRequestBytes = 8 * 1024;
inline constexpr int kMaxRequestDepth = 8;
/// A new child listener gets no more than the newest of the children, so joining does not grow with the history.
inline constexpr int kReplayedChildren = 100;

/// The error that answers a token which the server does not know.
inline constexpr const char* kUnknownSession = "The session is unknown.";

/// The numbers travel: add new ones at the end.
enum class Operation {
    None,
    SignInAnonymously,
    CreateAccount,
    SignIn,
    Resume,
    Link,
    UpdateProfile,
    SignOut,
    Read,
    Write,
    WatchValue,
    WatchChildren,
    Unwatch,
};

/// Who somebody is with a provider, and the secret that proves it.
struct Credential {
    static constexpr const char* kPasswordProvider = "password";

    std::string Provider;
    std::string Subject;
    std::string Secret;

    static Credential Email(std::string email, std::string password) {
        return {kPasswordProvider, std::move(email), std::move(password)};
    }
    static void Describe(Description<Credential>& type);
};

struct User {
    std::string UserId;  ///< Public: it proves nothing.
    std::string DisplayName;
    std::string PhotoUrl;
    bool IsAnonymous = true;

    static void Describe(Description<User>& type);
};

/// A signed-in user with the token that resumes the session.
struct Session {
    User Account;
    std::string Token;

    static void Describe(Description<Session>& type);
};

struct Request {
    int Id = 0;
    Operation Op = Operation::None;
    std::string Path;
    /// What is written; or a Credential, a token, a User's profile, or the id of a watch to end.
    Json Value;
    /// For WatchChildren after a reconnect: the `Order` of the last child received.
    std::int64_t After = 0;

    static void Describe(Description<Request>& type);
    /// None for anything oversized, too deeply nested or ill-typed.
    static std::optional<Request> Parse(std::string_view text);
};

/// The answer to a request. A watch is answered again with every change.
struct Reply {
    int Id = 0;
    std::string Error;  ///< Empty on success.
    Json Value;         ///< Null where nothing is stored.
    std::string Key;    ///< Of an added child.
    std::int64_t Order = 0;

    bool Failed() const { return !Error.empty(); }

    static void Describe(Description<Reply>& type);
    static std::optional<Reply> Parse(std::string_view text);
};

/// One step of a path: 1 to 128 bytes without "/", ".", or control characters.
bool IsPlainKey(std::string_view key);
/// "a/b" for "a/b" or "a/b/". None for the root, and for a path with any step that is not plain.
std::optional<std::string> NormalPath(std::string_view path);

/// A unique key that sorts after all those this process made before, and by time among other processes'.
std::string NewPushKey();

}  // namespace Ovyn::Cloud
