/*
 * Keeps a player signed in through the cloud client and tells the game when the user changes. Init
 * waits for CloudManager, takes the client, adopts the session it already holds, and signs in
 * anonymously if there is none. From then on FollowSession compares each new session with
 * currentUser and queues the signed-in or signed-out event. Requests first pass RequireStarted,
 * which fails them while there is no client, and those that sign in share the reply handler built
 * by WhenSignedIn. The Play Games class at the end only logs and reports failure.
 */
#include "game/online/cloud/CloudAuthClient.h"

#include "game/online/cloud/CloudManager.h"
#include "game/online/cloud/CloudSystem.h"
#include "game/online/cloud/PostCallback.h"

namespace Ovyn::Cloud::Authentication {
namespace {

constexpr const char* kNoPlayGames = "[PlayGamesAuth]: Play Games is not available on this platform.";

void PostSignedIn() {
    MainThread::Post([] { CloudAuthClient::OnPlayerSignedIn.Raise(); });
}

// Queues the event ahead of the caller's own callback; SignInAnonymously queues them the other way
// round.
VoidCallback AnnounceThen(VoidCallback onSuccess) {
    return [onSuccess] {
        PostSignedIn();
        PostCallback(onSuccess);
    };
}

}  // namespace

Common::DebugLogger CloudAuthClient::DebugLogger{"[SimpleAuth] : ", Common::DebugLogger::LoggingLevel::Full, true};

void CloudAuthClient::Describe(Description<CloudAuthClient>& type) {
    type.State("CurrentUser", &CloudAuthClient::currentUser);
    type.Method("SignOut", &CloudAuthClient::SignOut);
}

void CloudAuthClient::OnStart() {
    if (!IsDuplicate()) Init();
}

Task<> CloudAuthClient::Init() {
    // The exchange lets only the first call through. Later ones, from OnStart or IsAuthenticated,
    // return here, so the events below are subscribed to once.
    if (std::exchange(isStarting, true)) co_return;
    const Ref<CloudManager> manager = CloudManager::Instance();
    manager->Init();
    // As long as the manager is not ready, the rest does not run: auth stays null and
    // RequireStarted turns requests away.
    co_await Until([manager] { return manager && manager->IsReady(); });

    auth = CloudSystem::Client();
    // Set before subscribing, so that FollowSession takes a restored player for the one already
    // known and does not announce a sign-in.
    if (const std::optional<Session>& session = auth->CurrentSession()) currentUser = session->Account;
    CloudSystem::OnSessionChanged.Subscribe(*this, &CloudAuthClient::FollowSession);
    CloudSystem::OnConnected.Subscribe(*this, &CloudAuthClient::SignInIfNobodyIs);
    // The connection may have been made before the subscription above, so this does not wait for
    // OnConnected.
    SignInIfNobodyIs();
    isInitialized = true;
}

// Also on reaching a server that was down at the start, or that no longer knows the player.
void CloudAuthClient::SignInIfNobodyIs() {
    // One request at a time, as each makes an account.
    if (auth->CurrentSession() || hasSignedOut || std::exchange(isSigningIn, true)) return;
    // Serves success and failure alike, so that after a failed request the next connection can try
    // again. The exchange stands last in the condition above because it sets the flag, which must
    // happen only when a request follows.
    const VoidCallback answered = TiedTo(*this, [this] { isSigningIn = false; });
    SignInAnonymously(answered, answered);
}

void CloudAuthClient::FollowSession() {
    const std::optional<Session>& session = auth->CurrentSession();
    // Swaps in the new user and keeps the old one for comparison. From "a" to nobody is a
    // sign-out; from nobody to "a", or from "a" to "b", is a sign-in, the latter without a
    // sign-out event. From "a" to "a" only refreshes the stored copy.
    const std::optional<User> before =
        std::exchange(currentUser, session ? std::optional(session->Account) : std::nullopt);
    if (before && !currentUser) {
        DebugLogger.Log(fmt::format(" User signed out, userId={}.", before->UserId));
        MainThread::Post([] { OnPlayerSignedOut.Raise(); });
    } else if (currentUser && (!before || before->UserId != currentUser->UserId)) {
        DebugLogger.Log(fmt::format(" User signed In, userId={}.", currentUser->UserId));
        PostSignedIn();
    }
}

bool CloudAuthClient::IsAuthenticated() {
    if (!isInitialized) {
        DebugLogger.Log(":IsAuthenticated : AuthClient is not initialized... Calling Init().");
        // Starts the work without waiting for it, so the answer below stays false until Init has
        // set auth and there is a session.
        Init();
    }
    return auth && auth->CurrentSession();
}

bool CloudAuthClient::TryGetUserName(std::string& userName) {
    userName.clear();
    return false;
}

void CloudAuthClient::SignInAnonymously(VoidCallback onSuccess, VoidCallback onFailed) {
    if (!RequireStarted("SignInAnonymously", onFailed)) return;
    // The callback is queued before the event, so that isSigningIn, when SignInIfNobodyIs made the
    // request, has its reset queued ahead of the listeners' turn.
    const auto signedIn = [onSuccess] {
        PostCallback(onSuccess);
        PostSignedIn();
    };
    auth->SignInAnonymously(WhenSignedIn("SignInAnonymously", signedIn, std::move(onFailed)));
}

void CloudAuthClient::CreateAccountWithEmailAndPassword(const std::string& email, const std::string& password,
                                                        VoidCallback onSuccess, VoidCallback onFailed) {
    constexpr const char* kOperation = "CreateAccountWithEmailAndPassword";
    if (!RequireStarted(kOperation, onFailed)) return;
    auth->CreateAccount(Credential::Email(email, password),
                        WhenSignedIn(kOperation, AnnounceThen(onSuccess), onFailed));
}

void CloudAuthClient::SignInWithEmailAndPassword(const std::string& email, const std::string& password,
                                                 VoidCallback onSuccess, VoidCallback onFailed) {
    constexpr const char* kOperation = "SignInWithEmailAndPassword";
    if (!RequireStarted(kOperation, onFailed)) return;
    auth->SignIn(Credential::Email(email, password), WhenSignedIn(kOperation, AnnounceThen(onSuccess), onFailed));
}

void CloudAuthClient::SignInWithCredential(const Credential& credential, const std::string& playerName,
                                           const std::string& photoUrl, VoidCallback onSuccess, VoidCallback onFailed) {
    constexpr const char* kOperation = "SignInWithCredential";
    if (!RequireStarted(kOperation, onFailed)) return;
    const auto updateProfile = [client = auth, playerName, photoUrl, announce = AnnounceThen(onSuccess)] {
        // The reply is ignored on purpose: the player is signed in by now, so a failed profile
        // update still counts as success.
        client->UpdateProfile(playerName, photoUrl, [announce](const Reply&) { announce(); });
    };
    auth->SignIn(credential, WhenSignedIn(kOperation, updateProfile, onFailed));
}

void CloudAuthClient::LinkEmailAndPassword(const std::string& email, const std::string& password,
                                           VoidCallback onSuccess, BooleanCallback onFailed) {
    // The wrapper adapts a callback that takes a bool to one that takes nothing; false says that
    // no other account is known to hold the credential.
    if (!RequireStarted("LinkEmailAndPassword", [onFailed] { PostCallback(onFailed, false); })) return;
    LinkWithCredential(Credential::Email(email, password), std::move(onSuccess), std::move(onFailed));
}

void CloudAuthClient::LinkWithCredential(const Credential& credential, VoidCallback onSuccess,
                                         BooleanCallback onFailed) {
    if (!auth || !currentUser) {
        DebugLogger.LogError(
            ":LinkWithCredential : Called without the user being authenticated or the client is not initialized.");
        return PostCallback(onFailed, false);
    }
    auth->Link(credential, [onSuccess, onFailed](const Reply& reply) {
        if (reply.Failed()) {
            DebugLogger.LogError(fmt::format(":LinkWithCredential : Encountered an error: {}.", reply.Error));
            // The kind of failure is read from the error's text. Only a message containing this
            // phrase yields true; another error, such as a lost connection, yields false. The
            // phrase has to match what the client reports.
            return PostCallback(onFailed, reply.Error.find("associated with a different user") != std::string::npos);
        }
        DebugLogger.Log(":LinkWithCredential : Completed successfully.");
        PostCallback(onSuccess);
    });
}

void CloudAuthClient::GetPlayerToken(StringCallback onSuccess, VoidCallback onFailed) {
    // Takes a copy of the session and answers from it, without a request to the server.
    const std::optional<Session> session = auth ? auth->CurrentSession() : std::nullopt;
    if (!session) {
        DebugLogger.LogError(":GetPlayerToken : Encountered an error: nobody is signed in.");
        return PostCallback(onFailed);
    }
    DebugLogger.Log(":GetPlayerToken : Completed successfully.");
    PostCallback(onSuccess, session->Token);
}

void CloudAuthClient::SignOut() {
    if (!RequireStarted("SignOut", {})) return;
    // Raised at once, while the session still stands; OnPlayerSignedOut comes later, through
    // FollowSession and the main thread's queue.
    OnSignOutInitiated.Raise();
    // Set before the session ends, so that a connection made from here on does not sign the player
    // in again as a new anonymous user. Nothing in this class clears it.
    hasSignedOut = true;
    auth->SignOut();
}

void CloudAuthClient::PlayGamesAuth_UserSignInFailed() {
    if (!IsAuthenticated()) SignInAnonymously();
}

// Reports the failure itself, so a caller that gets false only has to return. It tests auth, not
// isInitialized, as auth is what the callers dereference.
bool CloudAuthClient::RequireStarted(std::string_view operation, const VoidCallback& onFailed) const {
    if (auth) return true;
    DebugLogger.LogError(fmt::format(":{} : AuthClient is not initialized.", operation));
    PostCallback(onFailed);
    return false;
}

Client::Handler CloudAuthClient::WhenSignedIn(std::string operation, VoidCallback signedIn, VoidCallback onFailed) {
    // Copies what it needs and otherwise uses only the static logger, so the handler does not
    // depend on this component still existing when the reply comes.
    return [=, client = auth](const Reply& reply) {
        if (reply.Failed()) {
            DebugLogger.LogError(fmt::format(":{} : Encountered an error: {}.", operation, reply.Error));
            return PostCallback(onFailed);
        }
        // Relies on the client having its new session in place before it reports success.
        const User& user = client->CurrentSession()->Account;
        const std::string name = user.IsAnonymous ? "" : ", Display Name=" + user.DisplayName;
        DebugLogger.Log(fmt::format(":{} : User signed in successfully, userId={}{}.", operation, user.UserId, name));
        // Called directly and without a check, so it must not be empty; the callbacks passed in
        // here do their own queuing.
        signedIn();
    };
}

void PlayGamesAuthImpl::Init() {
    Log::Info("[PlayGamesAuth]: Failed to initialize Play Games auth module: platform not supported.");
}

void PlayGamesAuthImpl::SignOut() {
    Log::Info("[PlayGamesAuth]: Signing out from Play Games is not available on this platform.");
}

void PlayGamesAuthImpl::Disconnect() {
    Log::Info("[PlayGamesAuth]: Disconnecting from Play Games is not available on this platform.");
}

void PlayGamesAuthImpl::EnableDebugLogging(bool) {
    Log::Info(kNoPlayGames);
}

void PlayGamesAuthImpl::LinkToCloud(VoidCallback, LinkFailed onFailed) {
    Log::Info(kNoPlayGames);
    // False and an empty address: the failure is not due to an account that is already linked. The
    // success callback is never used.
    PostCallback(onFailed, false, std::string());
}

void PlayGamesAuthImpl::SignInToCloud(VoidCallback, VoidCallback onFailed) {
    Log::Info(kNoPlayGames);
    PostCallback(onFailed);
}

void PlayGamesAuthImpl::ClearEvents() {
    for (Event<>* event : {&UserSignInSucceeded, &UserSignInFailed, &OnUserSignedOut}) event->Clear();
}

}  // namespace Ovyn::Cloud::Authentication
