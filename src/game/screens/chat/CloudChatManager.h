#pragma once

#include <deque>
#include <map>

#include "game/common/Callbacks.h"
#include "game/common/DebugLogger.h"
#include "game/common/Singleton.h"
#include "game/screens/chat/ChatMessage.h"

namespace Ovyn::Cloud {
struct Reply;
}

namespace Ovyn::Cloud::Social {

using MessageReceivedCallback = std::function<void(const ChatMessage&)>;

/// Listens to the public chat for the whole run, keeps its latest messages for the screens that come and go, and
/// knows whether this player is blocked or an admin. The server enforces both; here they only shape the screens.
class CloudChatManager : public Common::Singleton<CloudChatManager> {
public:
    static constexpr int MaxMessages = 22;
    static inline const std::string BlockedUsersPath = "Chat-Blocked-Users/";
    static inline bool IsUserBlocked = false;
    static inline bool CanBlock = false;
    static Common::DebugLogger DebugLogger;

    static void Describe(Description<CloudChatManager>& type);

    /// The listener first gets the messages that are kept. It ends with its owner.
    static void StartChat(const std::string& dbPath, const Object& owner, MessageReceivedCallback onMessageReceived);
    static void AddNewMessagesListener(const std::string& dbPath, const Object& owner,
                                       MessageReceivedCallback onMessageReceived);
    static void RemoveNewMessagesListener(const std::string& dbPath, const Object& owner);
    /// False for a chat that was not started. `onFailed` runs later, if the server does not take the message.
    static bool SendMessage(const std::string& dbPath, const ChatMessage& message, VoidCallback onFailed = {});

    static void UpdateBlockedState();
    /// Answers now and after every change, and gives the id of the listener.
    static int CheckIfUserIsBlocked(BooleanCallback result);
    static void BlockUser(const std::string& senderId, const std::string& msgPathToDelete);
    static void DeleteMessage(const std::string& msgPathToDelete);

    /// Makes the signed-in account's id, if there is one, the profile's.
    static void AdoptSignedInUserId();

private:
    struct ChatWrapper {
        std::deque<ChatMessage> Messages;  ///< Oldest first.
        Event<const ChatMessage&> OnMessageReceived;
        std::string dbFullPath;
        int listener = 0;

        void StartDbListener(const std::string& dbPath);
        void AddChild(const Reply& child);
    };

    void OnStart() override;
    void OnDestroy() override;

    static ChatWrapper* FindChat(const std::string& dbPath);
    static void CheckStanding();

    std::map<std::string, ChatWrapper> CachedChats;
    int blockedListener = 0;
};

}  // namespace Ovyn::Cloud::Social
