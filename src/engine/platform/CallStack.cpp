/*
 * Collects return addresses with backtrace and writes each as its module's file name and the
 * offset within it.
 */
#include "engine/platform/CallStack.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <filesystem>

#include "engine/core/Strings.h"

namespace Ovyn {
namespace {

constexpr int kSkippedFrames = 2;  // StackOfCaller and the function that asks
constexpr int kShownFrames = 8;

std::string NameOfFrame(void* address) {
    Dl_info module{};
    // An address outside every loaded module is shown as it is.
    if (!::dladdr(address, &module)) return fmt::format("{}", address);
    // Taking off the load address gives the same offset wherever the system placed the module in
    // this run.
    const auto offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(module.dli_fbase);
    return fmt::format("{}+{:#x}", std::filesystem::path(module.dli_fname).filename().string(), offset);
}

}  // namespace

std::string StackOfCaller() {
    std::array<void*, kSkippedFrames + kShownFrames> frames{};
    const int count = ::backtrace(frames.data(), frames.size());
    std::vector<std::string> names;
    for (int i = kSkippedFrames; i < count; ++i) names.push_back(NameOfFrame(frames[i]));
    return "at " + Join(names, " < ");
}

}  // namespace Ovyn
