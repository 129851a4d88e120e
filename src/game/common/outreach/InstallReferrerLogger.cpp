/*
 * Asks the platform for the install referrer and turns the reply into one analytics event.
 * OnCreate removes the object if an earlier run has already reported; otherwise OnStart opens the
 * connection and the reply arrives in OnInfoReceived. That method splits and parses the text, logs
 * the event and only then stores the flag that stops later runs.
 */
#include "game/common/outreach/InstallReferrerLogger.h"

#include <charconv>

#include "engine/core/Records.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/common/outreach/AnalyticsMan.h"

namespace Ovyn {
namespace {

using ReferralInstallInfo = InstallReferrerLogger::ReferralInstallInfo;

// Changing this key would make installations that have already reported do so again.
constexpr std::string_view kLoggedPreference = "i_lo_gg_e__AAd";

/// The byte that a text starting "%XX" stands for.
std::optional<char> LeadingEscape(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // Both digits must be consumed: "%3D" gives '=', while "%4G" stops after the 4 and is refused.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        const std::optional<char> escaped = LeadingEscape(text);
        // A percent sign that starts no valid escape is kept as an ordinary character, so "100%"
        // stays "100%". At least one character is removed each time, which ends the loop.
        decoded += escaped.value_or(text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

ReferralInstallInfo ReadReferral(const std::string& version, const std::map<std::string, std::string>& query) {
    const auto find = [&](const char* key) {
        // An absent key stays distinct from one with an empty value.
        return query.contains(key) ? std::optional(query.at(key)) : std::nullopt;
    };
    return {find("utm_source"), find("utm_medium"), find("utm_campaign"), version};
}

AnalyticsMan::AnyValue OrNone(const std::optional<std::string>& text) {
    return text ? AnalyticsMan::AnyValue(*text) : std::monostate();
}

}  // namespace

void ReferralInstallInfo::Describe(Description<ReferralInstallInfo>& type) {
    OVYN_FIELDS(type, Source, Medium, Campaign, Version);
}

void InstallReferrerLogger::Describe(Description<InstallReferrerLogger>& type) {
    type.Property("logged", &Logged, &SetLogged);
    // The name must match the one that OnStart hands to the helper.
    type.Method("OnInfoReceived", &InstallReferrerLogger::OnInfoReceived);
}

bool InstallReferrerLogger::Logged() {
    return Preferences::GetInt(kLoggedPreference) == 1;
}

void InstallReferrerLogger::SetLogged(bool logged) {
    Preferences::SetInt(kLoggedPreference, logged ? 1 : 0);
}

void InstallReferrerLogger::OnCreate() {
    Node().SetParent(nullptr);
    // Set before OnStart, which passes this name to the helper along with the name of the method
    // to call.
    Node().Name = "[INSTALL_REFERRER_LOGGER]";
    if (!Logged()) return;
    SetEnabled(false);  // it could still start before the frame ends
    Node().Destroy();
}

void InstallReferrerLogger::OnStart() {
    try {
        // A failure here is only logged; the flag stays unset, so the next run tries again.
        installReferrerHelper.emplace(Node().Name, "OnInfoReceived").StartConnection();
    } catch (const std::exception& error) {
        Log::Error(
            "[Ovyn][InstallReferrer] Exception thrown while trying to start the InstallReferrerHelper native object, "
            "e: {}",
            error.what());
    }
}

void InstallReferrerLogger::OnInfoReceived(const std::string& combinedInfo) {
    Log::Info("[Ovyn][InstallReferrer] Install Referrer combinedInfo: {}", combinedInfo);
    const std::vector<std::string> parts = Split(combinedInfo, "||");
    // Returning before the flag is set leaves a malformed reply to be asked for again in a later
    // run.
    if (parts.size() < 2) return Log::Error("[Ovyn][InstallReferrer] Invalid combined Info!, info: {}", combinedInfo);

    // For "7||utm_source=a&utm_campaign=b" the version is "7", the source "a", the campaign "b",
    // and the medium is none.
    const ReferralInstallInfo info = ReadReferral(parts[0], ParseQueryString(parts[1]));
    Log::Info("[Ovyn][InstallReferrer] Parsed Info: {} .", ToJson(info).Dump());
    AnalyticsMan::LogEvent("cross_promo_install", {{"value", OrNone(info.Campaign)},
                                                   {"source", OrNone(info.Source)},
                                                   {"medium", OrNone(info.Medium)},
                                                   {"campaign", OrNone(info.Campaign)},
                                                   {"version", OrNone(info.Version)}});
    Log::Info("[Ovyn][InstallReferrer] Logged.");
    SetLogged(true);
}

std::string InstallReferrerLogger::GetInstallReferrer() const {
    // The helper is empty until OnStart has constructed it.
    return installReferrerHelper ? installReferrerHelper->GetReferrerUrl() : "";
}

std::map<std::string, std::string> InstallReferrerLogger::ParseQueryString(std::string_view query) {
    while (query.starts_with('?')) query.remove_prefix(1);
    std::map<std::string, std::string> values;
    // Splitting comes before decoding, so an escaped "%26" stays inside its value instead of
    // starting a new pair.
    for (const std::string& piece : Split(query, "&")) {
        const std::size_t equals = piece.find('=');
        // Only the first "=" divides: "a=b=c" gives "a" the value "b=c". Pieces without one are
        // dropped, and keys are not decoded.
        if (equals != piece.npos) values[piece.substr(0, equals)] = PercentDecoded(piece.substr(equals + 1));
    }
    return values;
}

}  // namespace Ovyn
