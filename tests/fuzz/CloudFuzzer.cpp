#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "services/cloud/server/Hub.h"

using namespace Ovyn;

/// Each line is one request of a client that is nobody's admin. Whatever it sends, the answers parse, the server
/// logs no error, and the lists of admins and blocked users stay empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetSink([](Log::Level level, std::string_view) {
        if (level == Log::Level::Error) std::abort();
    });
    Cloud::Database database(":memory:");
    std::string userId;
    Cloud::Hub hub(database, [&](int, std::string text) {
        const std::optional<Cloud::Reply> reply = Cloud::Reply::Parse(text);
        if (!reply) std::abort();
        userId = reply->Value["Account"]["UserId"].AsString(userId);
    });
    for (const std::string& line : Split({reinterpret_cast<const char*>(data), size}, "\n")) {
        if (!hub.Receive(1, ReplaceAll(line, "$me", userId), 0)) break;
    }
    hub.Forget(1);

    const Cloud::Tree tree(database);
    if (tree.Exists(Cloud::kAdminsPath) || tree.Exists(Cloud::kBlockedUsersPath)) std::abort();
    return 0;
}
