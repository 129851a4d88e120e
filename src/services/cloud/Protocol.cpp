/*
 * Turns message text into records and checks the paths and keys they use. Parsing reports bad
 * input as an empty result, not as an exception. Path checking builds on the key check, step by
 * step, and new keys are made from the clock.
 */
#include "services/cloud/Protocol.h"

#include <atomic>
#include <chrono>

#include "engine/core/Records.h"
#include "engine/core/Strings.h"
#include "services/cloud/Secrets.h"

namespace Ovyn::Cloud {
namespace {

constexpr std::size_t kMaxKeyBytes = 128;
constexpr std::size_t kMaxPathSteps = 8;

template <class Record>
std::optional<Record> ParseRecord(std::string_view text, int maxDepth) {
    try {
        // Reading the text and converting it to the record both happen inside the try, so a
        // JsonError from either gives none.
        return FromJson<Record>(Json::Parse(text, maxDepth));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

void Credential::Describe(Description<Credential>& type) {
    OVYN_FIELDS(type, Provider, Subject, Secret);
}

void User::Describe(Description<User>& type) {
    OVYN_FIELDS(type, UserId, DisplayName, PhotoUrl, IsAnonymous);
}

void Session::Describe(Description<Session>& type) {
    OVYN_FIELDS(type, Account, Token);
}

void Request::Describe(Description<Request>& type) {
    OVYN_FIELDS(type, Id, Op, Path, Value, After);
}

void Reply::Describe(Description<Reply>& type) {
    OVYN_FIELDS(type, Id, Error, Value, Key, Order);
}

std::optional<Request> Request::Parse(std::string_view text) {
    // The size is checked first, so an oversized text is never parsed.
    return text.size() <= kMaxRequestBytes ? ParseRecord<Request>(text, kMaxRequestDepth) : std::nullopt;
}

std::optional<Reply> Reply::Parse(std::string_view text) {
    return ParseRecord<Reply>(text, Json::kMaxDepth);
}

bool IsPlainKey(std::string_view key) {
    // Taken as unsigned, the bytes of UTF-8 letters are 0x80 and up; as negative chars they would
    // count as control characters.
    const auto isOdd = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '/' || c == '.'; };
    return !key.empty() && key.size() <= kMaxKeyBytes && std::ranges::none_of(key, isOdd);
}

std::optional<std::string> NormalPath(std::string_view path) {
    // Only one slash is dropped: "a/b//" still ends in an empty step and is refused.
    if (path.ends_with('/')) path.remove_suffix(1);
    const std::vector<std::string> steps = Split(path, "/");
    if (steps.size() > kMaxPathSteps || !std::ranges::all_of(steps, IsPlainKey)) return std::nullopt;
    return std::string(path);
}

std::string NewPushKey() {
    using namespace std::chrono;
    static std::atomic<std::int64_t> last = 0;
    const std::int64_t now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // If the clock stands still or goes back, the stamp still grows: after 1000, a clock at 990
    // gives 1001.
    const std::int64_t stamp = last = std::max(now, last + 1);
    // Zeros pad the stamp to a fixed width, so that keys sort as text in the order of their
    // numbers.
    return fmt::format("{:014x}{}", stamp, RandomHex(5));
}

}  // namespace Ovyn::Cloud
