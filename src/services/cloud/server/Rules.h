#pragma once

#include <string>

#include "services/cloud/Protocol.h"
#include "services/cloud/server/Tree.h"

namespace Ovyn::Cloud {

inline const std::string kChatPath = "Public-Chat/Messages";
inline const std::string kAdminsPath = "Chat-Settings/Chat-Admins";
inline const std::string kBlockedUsersPath = "Chat-Blocked-Users";

enum class Access { Read, WatchChildren, Write };

struct Attempt {
    Access Kind;
    const std::string& UserId;  ///< Proven by a session; empty for nobody.
    const std::string& Path;
    const Json& Value;  ///< What would be written.
};

/// What no rule allows is refused.
bool IsAllowed(const Attempt& attempt, const Tree& tree);

/// A message of the public chat, rather than a deletion or a write elsewhere.
bool IsChatPost(const std::string& path, const Json& value);
/// The message as the server tells it: the time is the server's and the sender's name and flag are bounded to what
/// the game shows, the name being the user's own where the user has set one.
Json StampedChatPost(Json message, const User& sender, std::int64_t nowMs);

}  // namespace Ovyn::Cloud
