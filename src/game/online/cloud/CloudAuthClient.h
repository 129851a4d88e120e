#pragma once

#include <optional>

#include "game/common/Callbacks.h"
#include "game/common/DebugLogger.h"
#include "game/common/Singleton.h"
#include "services/cloud/client/Client.h"

namespace Ovyn::Cloud::Authentication {

/// Gives the player a stable online identity, by signing in anonymously when nobody is signed in.
/// Every callback may be empty, and runs later, from the main thread's queue.
class CloudAuthClient : public Common::Singleton<CloudAuthClient> {
public:
    static inline Event<> OnPlayerSignedIn;
    static inline Event<> OnSignOutInitiated;
    static inline Event<> OnPlayerSignedOut;
    static Common::DebugLogger DebugLogger;

    static void Describe(Description<CloudAuthClient>& type);

    const std::optional<User>& CurrentUser() const { return currentUser; }
    bool IsAuthenticated();
    /// No provider suggests a name yet.
    static bool TryGetUserName(std::string& userName);

    void SignInAnonymously(VoidCallback onSuccess = {}, VoidCallback onFailed = {});
    void CreateAccountWithEmailAndPassword(const std::string& email, const std::string& password,
                                           VoidCallback onSuccess, VoidCallback onFailed);
    void SignInWithEmailAndPassword(const std::string& email, const std::string& password, VoidCallback onSuccess,
                                    VoidCallback onFailed);
    void SignInWithCredential(const Credential& credential, const std::string& playerName, const std::string& photoUrl,
                              VoidCallback onSuccess, VoidCallback onFailed);
    /// `onFailed` is told whether the credential belongs to another account.
    void LinkEmailAndPassword(const std::string& email, const std::string& password, VoidCallback onSuccess,
                              BooleanCallback onFailed);
    void LinkWithCredential(const Credential& credential, VoidCallback onSuccess, BooleanCallback onFailed);
    void GetPlayerToken(StringCallback onSuccess, VoidCallback onFailed);
    void SignOut();

    void PlayGamesAuth_UserSignInFailed();

private:
    void OnStart() override;

    Task<> Init();
    void FollowSession();
    void SignInIfNobodyIs();
    bool RequireStarted(std::string_view operation, const VoidCallback& onFailed) const;
    /// The handler of a request that signs a user in; it logs the outcome.
    Client::Handler WhenSignedIn(std::string operation, VoidCallback signedIn, VoidCallback onFailed);

    Client* auth = nullptr;
    std::optional<User> currentUser;
    bool isInitialized = false;
    bool isStarting = false;
    bool isSigningIn = false;
    bool hasSignedOut = false;
};

using LinkFailed = std::function<void(bool alreadyLinked, const std::string& email)>;

/// The place of a sign-in through a platform's game services, which this platform lacks.
class PlayGamesAuthImpl {
public:
    Event<> UserSignInSucceeded;
    Event<> UserSignInFailed;
    Event<> OnUserSignedOut;

    static bool IsAuthenticated() { return false; }
    static bool IsInitialized() { return false; }
    static bool IsAvailable() { return true; }

    static void Init();
    static void SignIn() { Init(); }
    static void SignOut();
    static void Disconnect();
    static void EnableDebugLogging(bool flag);
    static void LinkToCloud(VoidCallback onSuccess, LinkFailed onFailed);
    static void SignInToCloud(VoidCallback onSuccess, VoidCallback onFailed);
    void ClearEvents();
};

}  // namespace Ovyn::Cloud::Authentication
