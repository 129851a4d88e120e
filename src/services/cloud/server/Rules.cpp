/*
 * Decides whether an attempt to read, watch or write a path is allowed, and prepares chat posts
 * for storing. IsAllowed looks for a rule that fits the path and the kind of access and whose
 * check agrees; without one the attempt is refused. The checks read the admin and block lists from
 * the tree itself, so a change to a list counts from the next attempt.
 */
#include "services/cloud/server/Rules.h"

#include "engine/core/Utf8.h"

namespace Ovyn::Cloud {
namespace {

bool Anyone(const Attempt&, const Tree&) {
    return true;
}

// Being listed means that a child named by the user's id exists; its value is not looked at.
bool IsListed(const std::string& list, const Attempt& attempt, const Tree& tree) {
    return !attempt.UserId.empty() && tree.Exists(list + "/" + attempt.UserId);
}

bool Admin(const Attempt& attempt, const Tree& tree) {
    return IsListed(kAdminsPath, attempt, tree);
}

bool SelfOrAdmin(const Attempt& attempt, const Tree& tree) {
    // The slash makes the id match a whole last segment: user 7 does not match a path that ends in
    // /17.
    return (!attempt.UserId.empty() && attempt.Path.ends_with("/" + attempt.UserId)) || Admin(attempt, tree);
}

// Null removes the flag and 1 sets it; no other value is taken.
bool AdminSetsFlag(const Attempt& attempt, const Tree& tree) {
    return Admin(attempt, tree) && (attempt.Value.IsNull() || attempt.Value == 1);
}

bool IsChatMessage(const Json& value) {
    // The longest of each text in characters. Masking bad words can make a message longer than the input allows.
    constexpr std::pair<const char*, int> kTexts[] = {
        {"SenderUserId", 64}, {"SenderName", 64}, {"SenderFlag", 16}, {"Message", 600}};
    const auto fits = [&](const auto& text) {
        return value[text.first].IsString() && Utf8::Length(value[text.first].AsString()) <= text.second;
    };
    const Json& time = value["TimeSent"];
    // Four texts and TimeSent make five fields, so a message with any further field is refused.
    return value.Size() == std::size(kTexts) + 1 && std::ranges::all_of(kTexts, fits) && time.Size() == 1 &&
           time["Timestamp"].IsInteger();
}

/// Anybody who is not blocked posts under their own id; only an admin overwrites or deletes.
bool PostsOrModerates(const Attempt& attempt, const Tree& tree) {
    if (attempt.Value.IsNull()) return Admin(attempt, tree);
    if (!IsChatMessage(attempt.Value)) return false;
    if (tree.Exists(attempt.Path)) return Admin(attempt, tree);
    return !attempt.UserId.empty() && attempt.Value["SenderUserId"] == attempt.UserId &&
           !IsListed(kBlockedUsersPath, attempt, tree);
}

/// What the chat's rows show of a sender: the name as the name setting takes it, and a country code.
constexpr int kLongestSenderName = 20;  // characters
constexpr int kLongestFlag = 8;         // bytes
constexpr const char* kUnknownFlag = "_unknown";

bool IsFlag(const std::string& flag) {
    const auto isCodeLetter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return !flag.empty() && flag.size() <= kLongestFlag && std::ranges::all_of(flag, isCodeLetter);
}

/// A path that ends in "/*" stands for each of its children.
constexpr struct {
    std::string_view Path;
    Access Kind;
    bool (*Allows)(const Attempt&, const Tree&);
} kRules[] = {
    {"Public-Chat/Messages", Access::WatchChildren, Anyone},
    {"Public-Chat/Messages/*", Access::Read, Anyone},
    {"Public-Chat/Messages/*", Access::Write, PostsOrModerates},
    {"Chat-Blocked-Users/*", Access::Read, SelfOrAdmin},
    {"Chat-Blocked-Users/*", Access::Write, AdminSetsFlag},
    {"Chat-Settings/Chat-Admins/*", Access::Read, SelfOrAdmin},
    {"Chat-Settings/Messages-Before-Ads", Access::Read, Anyone},
    {"Chat-Settings/Messages-Before-Ads-Step", Access::Read, Anyone},
};

}  // namespace

bool IsChatPost(const std::string& path, const Json& value) {
    // Null deletes, so it is not a post and is neither stamped nor counted as one.
    return ParentOf(path) == kChatPath && !value.IsNull();
}

// The profile's name wins over the one sent, and either is cut to 20 characters, though up to 64
// are accepted. The time is the server's, whatever the client sent.
Json StampedChatPost(Json message, const User& sender, std::int64_t nowMs) {
    const std::string sent = message["SenderName"].AsString();
    message.Set("SenderName", sender.DisplayName.empty() ? Utf8::Substring(sent, 0, kLongestSenderName)
                                                         : Utf8::Substring(sender.DisplayName, 0, kLongestSenderName));
    const std::string flag = message["SenderFlag"].AsString();
    message.Set("SenderFlag", IsFlag(flag) ? flag : kUnknownFlag);
    message.Set("TimeSent", Json::Map{{"Timestamp", nowMs}});
    return message;
}

bool IsAllowed(const Attempt& attempt, const Tree& tree) {
    const std::string asChild = ParentOf(attempt.Path) + "/*";
    return std::ranges::any_of(kRules, [&](const auto& rule) {
        return rule.Kind == attempt.Kind && (rule.Path == attempt.Path || rule.Path == asChild) &&
               rule.Allows(attempt, tree);
    });
}

}  // namespace Ovyn::Cloud
