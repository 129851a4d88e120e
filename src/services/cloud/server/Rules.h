#pragma once

#include <string>

#include "services/cloud/server/Tree.h"

namespace Ovyn::Cloud {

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

}  // namespace Ovyn::Cloud
