/*
 * Connects the public chat's database records to the screens and tracks the player's standing.
 * Each started path has one ChatWrapper, whose database listener parses new records, keeps the
 * latest and raises them to subscribers. Sign-in, connection and internet events all lead to
 * CheckStanding, which refreshes the blocked and admin flags for the current account. The static
 * calls reach the wrappers through the single instance, so that instance must exist before a chat
 * is started.
 */
#include "game/screens/chat/CloudChatManager.h"

#include "game/common/web/InternetChecker.h"
#include "game/online/cloud/CloudAuthClient.h"
#include "game/online/cloud/CloudSystem.h"
#include "game/online/cloud/DatabaseHelper.h"
#include "game/profile/DataManager.h"

namespace Ovyn::Cloud::Social {
namespace {

using Authentication::CloudAuthClient;

const std::string kAdminsPath = "Chat-Settings/Chat-Admins/";

// Both "Chat" and "Chat/" with the key "k1" give "Chat/k1".
std::string Child(const std::string& path, const std::string& key) {
    return path.ends_with('/') ? path + key : path + "/" + key;
}

void Unwatch(int listener) {
    if (Client* client = CloudSystem::Client()) client->Unwatch(listener);
}

}  // namespace

Common::DebugLogger CloudChatManager::DebugLogger{
    "[Ovyn][CloudChatManager] : ", Common::DebugLogger::LoggingLevel::ErrorsOnly, true};

void CloudChatManager::Describe(Description<CloudChatManager>& type) {
    OVYN_STATE(type, IsUserBlocked, CanBlock);
}

// The events may come in any order, and some may have passed before this runs, which is why
// CheckStanding is also called directly.
void CloudChatManager::OnStart() {
    if (IsDuplicate()) return;
    Log::Info("USER ID : {}", DataManager::Data().UserId);
    CloudAuthClient::OnPlayerSignedIn.Subscribe(*this, CheckStanding);
    CloudSystem::OnConnected.Subscribe(*this, CheckStanding);
    InternetChecker::OnInternetStateChange.Subscribe(*this, [](bool) { CheckStanding(); });
    CheckStanding();
}

void CloudChatManager::OnDestroy() {
    Singleton::OnDestroy();
    Unwatch(blockedListener);
    // The listeners call into the ChatWrapper entries of this map, so they must end before the map
    // is destroyed.
    for (const auto& [path, chat] : CachedChats) Unwatch(chat.listener);
}

void CloudChatManager::StartChat(const std::string& dbPath, const Object& owner,
                                 MessageReceivedCallback onMessageReceived) {
    // A second start of the same path finds the existing entry and opens no second listener. The
    // map never moves its entries when others are added, which keeps the wrapper pointer held by
    // the listener valid.
    const auto [entry, isNew] = Instance()->CachedChats.try_emplace(dbPath);
    ChatWrapper& chat = entry->second;
    chat.OnMessageReceived.Subscribe(owner, onMessageReceived);
    // Only the new subscriber gets the replay; raising the event would repeat old messages to the
    // others.
    for (const ChatMessage& message : chat.Messages) onMessageReceived(message);
    if (isNew) chat.StartDbListener(dbPath);
}

void CloudChatManager::AddNewMessagesListener(const std::string& dbPath, const Object& owner,
                                              MessageReceivedCallback onMessageReceived) {
    if (ChatWrapper* chat = FindChat(dbPath)) chat->OnMessageReceived.Subscribe(owner, std::move(onMessageReceived));
}

void CloudChatManager::RemoveNewMessagesListener(const std::string& dbPath, const Object& owner) {
    if (ChatWrapper* chat = FindChat(dbPath)) chat->OnMessageReceived.Unsubscribe(owner);
}

bool CloudChatManager::SendMessage(const std::string& dbPath, const ChatMessage& message, VoidCallback onFailed) {
    const ChatWrapper* chat = FindChat(dbPath);
    // A listener of 0 means that StartDbListener gave up or never ran.
    if (!chat || chat->listener == 0) return false;
    // Nothing is added to Messages here. The sender sees the message when the listener reports it
    // like anyone else's. The true returned below means only that the write was issued.
    CloudSystem::Client()->Write(Child(dbPath, NewPushKey()), ToJson(message), [onFailed](const Reply& reply) {
        if (!reply.Failed()) return;
        DebugLogger.LogError("SendMessage: The message was not sent: " + reply.Error);
        if (onFailed) onFailed();
    });
    return true;
}

void CloudChatManager::UpdateBlockedState() {
    int& listener = Instance()->blockedListener;
    // The old listener must go first: it may watch the id of a previous account, and its answers
    // would still overwrite IsUserBlocked.
    Unwatch(listener);
    listener = CheckIfUserIsBlocked([](bool isBlocked) { IsUserBlocked = isBlocked; });
}

int CloudChatManager::CheckIfUserIsBlocked(BooleanCallback result) {
    return DatabaseHelper::CheckIfReferenceExists(BlockedUsersPath + DataManager::Data().UserId, std::move(result), {},
                                                  true);
}

void CloudChatManager::BlockUser(const std::string& senderId, const std::string& msgPathToDelete) {
    // Without a sender nothing happens at all, not even the deletion. An id that is no plain key
    // skips the block, but the message is still deleted.
    if (senderId.empty()) return;
    // The id comes from another player's record, and must not lead elsewhere in the database.
    if (IsPlainKey(senderId)) {
        DatabaseHelper::SetValue(BlockedUsersPath + senderId, 1,
                                 [=] { Log::Info("ADMIN: User Blocked: {}", senderId); }, {});
    }
    DeleteMessage(msgPathToDelete);
}

void CloudChatManager::DeleteMessage(const std::string& msgPathToDelete) {
    if (msgPathToDelete.empty()) return;
    Log::Info("ADMIN: DeleteMessage: Message Path: {}", msgPathToDelete);
    // Deleting is done by writing an empty value at the message's path.
    DatabaseHelper::SetValue(msgPathToDelete, {}, [=] { Log::Info("ADMIN: Message Deleted at: {}", msgPathToDelete); },
                             {});
}

void CloudChatManager::AdoptSignedInUserId() {
    const std::optional<User>& user = CloudAuthClient::Instance()->CurrentUser();
    // CheckStanding calls this on every event, so an unchanged id returns early and the profile is
    // saved only when the id differs.
    if (!user || user->UserId.empty() || user->UserId == DataManager::Data().UserId) return;
    DataManager::Data().UserId = user->UserId;
    DataManager::SaveData();
}

// Gives null both when there is no manager and when the chat was never started, so callers need
// one test.
CloudChatManager::ChatWrapper* CloudChatManager::FindChat(const std::string& dbPath) {
    if (!HasInstance() || !Instance()) return nullptr;
    const auto found = Instance()->CachedChats.find(dbPath);
    return found == Instance()->CachedChats.end() ? nullptr : &found->second;
}

// Runs whenever the account or the connection arrives, and asks once both are there.
void CloudChatManager::CheckStanding() {
    // Runs before the checks because the blocked and admin paths are both built from the profile's
    // UserId.
    AdoptSignedInUserId();
    const Client* client = CloudSystem::Client();
    if (!client || !client->IsConnected() || !CloudAuthClient::Instance()->CurrentUser() ||
        !InternetChecker::IsConnected())
        return;

    UpdateBlockedState();
    const auto setCanBlock = [](bool isAdmin) {
        // A negative answer is written too, so changing from an admin account to another takes the
        // admin buttons' right away.
        CanBlock = isAdmin;
        if (isAdmin) Log::Info("ADMIN");
    };
    DatabaseHelper::CheckIfReferenceExists(kAdminsPath + DataManager::Data().UserId, setCanBlock, {});
}

// On either early return the listener stays 0, by which SendMessage knows the chat is not running.
void CloudChatManager::ChatWrapper::StartDbListener(const std::string& dbPath) {
    Client* client = CloudSystem::Client();
    if (!client)
        return DebugLogger.LogError("StartDbListener(), CloudDatabase Instance or RootReference is null! aborting.");
    if (dbPath.empty()) return DebugLogger.LogError("StartDbListener(), dbPath is null or empty! aborting.");
    DebugLogger.Log("StartDbListener(), Messages at DB path: " + dbPath);
    // Set before watching, since AddChild builds each message's path from it.
    dbFullPath = dbPath;
    listener = client->WatchChildren(dbPath, std::bind_front(&ChatWrapper::AddChild, this));
}

// A record that fails is logged and dropped, and the listener carries on with the next one.
void CloudChatManager::ChatWrapper::AddChild(const Reply& child) {
    DebugLogger.Log("StartDbListener(), MessagesDbRef_ChildAdded");
    if (child.Failed()) {
        return DebugLogger.LogError(
            ":MessagesDbRef_ChildAdded : Encountered a Database error. Error message= " + child.Error + ".");
    }
    if (child.Value.IsNull()) {
        return DebugLogger.LogError(
            "CreateChatMessageFromSnapshot: Invalid snapshot!, isNull: False, exists: False, valueNull: True");
    }
    try {
        // The record is parsed before the deque grows, so an exception leaves Messages as it was.
        Messages.push_back(FromJson<ChatMessage>(child.Value));
    } catch (const JsonError& error) {
        return DebugLogger.LogError(fmt::format(
            "CreateChatMessageFromSnapshot: Exception thrown while trying to parse thread message info. exception: {}",
            error.what()));
    }
    Messages.back().MessagePath = Child(dbFullPath, child.Key);
    // With 22 kept, the next one makes 23 and the oldest goes. Trimming drops from the front, so
    // back() is still the new message when it is raised.
    if (Messages.size() > MaxMessages) Messages.pop_front();
    OnMessageReceived.Raise(Messages.back());
}

}  // namespace Ovyn::Cloud::Social
