/*
 * Builds the settings in layers: Defaults reads the shipped file over the built-in values, and
 * Load lays at most one more file over that. Each layer goes through Overlay, which reads the file
 * and then checks the whole result, so a bad value stops the load with an exception.
 */
#include "engine/platform/Config.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Records.h"
#include "engine/core/Strings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"
#include "engine/platform/UserFolders.h"

namespace Ovyn {
namespace {

constexpr int kHighestPort = 65535;
constexpr std::size_t kGeoIpProviders = 4;

void Require(bool condition, std::string_view key, std::string_view expected) {
    if (!condition) throw JsonError(fmt::format("{}: expected {}", key, expected));
}

bool IsHostAndPort(std::string_view address) {
    // The last colon counts, so a host may hold colons itself: "[::1]:7000" gives port 7000. A
    // colon at the very start means that there is no host.
    const std::size_t colon = address.rfind(':');
    if (colon == 0 || colon == address.npos) return false;
    // A port that does not parse becomes 0, which the range below turns down.
    const int port = ParseInt(address.substr(colon + 1)).value_or(0);
    return port > 0 && port <= kHighestPort;
}

bool IsAscii(std::string_view text) {
    // Where char is signed, a byte such as 0xC3 is negative and would pass as less than 0x80
    // without the cast.
    return std::ranges::all_of(text, [](char letter) { return static_cast<unsigned char>(letter) < 0x80; });
}

/// The cipher takes the vector and the salt as ASCII bytes and the password as UTF-8: a key it cannot use would make
/// every stored profile unreadable, so it stops the start instead.
void ValidateCipher(const Config::CipherKeys& keys) {
    Require(!keys.HashKey.empty(), "Cipher: HashKey", "a text that is not empty");
    Require(IsAscii(keys.SaltKey), "Cipher: SaltKey", "ASCII characters");
    // Once the text is known to be ASCII, its size in bytes is its number of characters.
    Require(IsAscii(keys.VIKey) && keys.VIKey.size() == Crypto::kAesBlockSize, "Cipher: VIKey", "16 ASCII characters");
}

void Validate(const Config& config) {
    const int samples = config.Rendering.Multisampling;
    const float scale = config.Rendering.Scale;
    Require(config.Server.empty() || IsHostAndPort(config.Server), "Server", "\"host:port\"");
    ValidateCipher(config.Cipher);
    // The list keeps its length: a provider is left out by an empty entry, since its place tells
    // which provider it is.
    Require(config.GeoIp.Hosts.size() == kGeoIpProviders, "GeoIp: Hosts", "4 entries");
    Require(samples == -1 || samples == 0 || samples == 2 || samples == 4 || samples == 8, "Rendering: Multisampling",
            "-1, 0, 2, 4 or 8");
    Require(scale >= 0.25f && scale <= 2, "Rendering: Scale", "0.25 to 2");
}

// Changes `config` before checking it, so a throw can leave it half overlaid. Defaults and Load
// pass a local copy, which is then dropped.
void Overlay(Config& config, const std::filesystem::path& file) {
    const Json json = Json::Load(file);
    AtKey(file.string(), [&] {
        ReadValue(TypeOf<Config>(), &config, json, {.IsContent = true});
        Validate(config);
    });
}

}  // namespace

void Config::Describe(Description<Config>& type) {
    OVYN_FIELDS(type, Server, Tls, PingAddresses, Cipher, GeoIp, Store, Rendering);
}

void Config::CipherKeys::Describe(Description<CipherKeys>& type) {
    OVYN_FIELDS(type, HashKey, SaltKey, VIKey);
}

void Config::GeoIpServices::Describe(Description<GeoIpServices>& type) {
    OVYN_FIELDS(type, Hosts, ApiKey);
}

void Config::StoreListing::Describe(Description<StoreListing>& type) {
    OVYN_FIELDS(type, Host, AppId, InstallReferrer);
}

void Config::TlsSettings::Describe(Description<TlsSettings>& type) {
    OVYN_FIELDS(type, Enabled, TrustedCertificate);
}

void Config::RenderingOptions::Describe(Description<RenderingOptions>& type) {
    OVYN_FIELDS(type, Shadows, Multisampling, Scale);
}

Config& Config::Current() {
    // Read on the first call. If Defaults throws, nothing is kept and the next call tries again.
    static Config current = Defaults();
    return current;
}

Config Config::Defaults() {
    Config config;
    // The built-in values fail the checks, with no HashKey and no hosts, so the shipped file must
    // supply these even when a user's file would.
    Overlay(config, Assets::ProjectFolder() / "config" / "default.json");
    return config;
}

Config Config::Load(const std::filesystem::path& file) {
    Config config = Defaults();
    const std::filesystem::path usersFile = UserFolder("XDG_CONFIG_HOME", ".config") / "config.json";
    // A named file takes the place of the user's own, and the two are never combined. Only the
    // user's file may be absent without being tried.
    if (!file.empty()) {
        Overlay(config, file);
    } else if (Files::Exists(usersFile)) {
        Overlay(config, usersFile);
    }
    return config;
}

}  // namespace Ovyn
