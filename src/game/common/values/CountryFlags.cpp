#include "game/common/values/CountryFlags.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"

namespace Ovyn::Common::CountryFlags {
namespace {

std::map<std::string, std::shared_ptr<Sprite>> _cachedFlags;

// Expects capitals. Without dots or slashes a code cannot lead the path out of the flag folder.
bool IsPlainName(std::string_view code) {
    return !code.empty() && code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") == code.npos;
}

std::shared_ptr<Sprite> Find(const std::string& name) {
    if (const auto cached = _cachedFlags.find(name); cached != _cachedFlags.end()) return cached->second;
    std::shared_ptr<Sprite> flag = Assets::TryLoad<Sprite>(fmt::format("{}/{}", SpritesPath, name));
    // Misses are not cached, so an unknown code is looked up again on each call.
    if (flag) _cachedFlags[name] = flag;
    return flag;
}

}  // namespace

std::shared_ptr<Sprite> GetFlag(std::string_view countryCode) {
    const std::string code = ToUpperAscii(countryCode);
    const std::shared_ptr<Sprite> flag = IsPlainName(code) ? Find(code) : nullptr;
    return flag ? flag : Find(std::string(DefaultSpriteName));
}

}  // namespace Ovyn::Common::CountryFlags
