#include "game/common/storage/JsonFileUtil.h"

#include <future>

#include "game/common/storage/Encryption.h"

namespace Ovyn {
namespace {

/// Leaves the wait for the disk to another thread, and gives its result or error on the main one.
template <class Work>
Task<std::invoke_result_t<Work>> InBackground(Work work) {
    auto result = std::async(std::launch::async, std::move(work));
    co_await Until([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return result.get();
}

}  // namespace

std::string JsonFileUtil::Encode(const Json& record, bool encrypt) {
    return encrypt ? Encryption::Encrypt(record.Dump()) : record.Dump();
}

Json JsonFileUtil::Decode(const std::string& text, bool encrypted) {
    return Json::Parse(encrypted ? Encryption::Decrypt(text) : text);
}

Task<> JsonFileUtil::WriteInBackground(std::filesystem::path path, Json record, bool encrypt) {
    co_await InBackground([path, text = Encode(record, encrypt)] { Files::WriteText(path, text); });
}

Task<std::string> JsonFileUtil::ReadInBackground(std::filesystem::path path) {
    return InBackground([path] { return Files::ReadText(path); });
}

}  // namespace Ovyn
