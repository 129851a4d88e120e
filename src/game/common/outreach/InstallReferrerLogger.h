#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/InstallReferrerHelper.h"
#include "engine/scene/Component.h"

namespace Ovyn {

/// Reports, once for an installation, which link it came through. A run that gets no reply leaves it to the next.
class InstallReferrerLogger : public Component {
public:
    struct ReferralInstallInfo {
        std::optional<std::string> Source;
        std::optional<std::string> Medium;
        std::optional<std::string> Campaign;
        std::optional<std::string> Version;

        static void Describe(Description<ReferralInstallInfo>& type);
    };

    static bool Logged();
    static void SetLogged(bool logged);

    /// The bridge's reply: a version, "||" and the referrer's query.
    void OnInfoReceived(const std::string& combinedInfo);
    std::string GetInstallReferrer() const;

    /// Values are percent-decoded, with "+" left as it is; of two equal keys the later counts.
    static std::map<std::string, std::string> ParseQueryString(std::string_view query);

    static void Describe(Description<InstallReferrerLogger>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    std::optional<InstallReferrerHelper> installReferrerHelper;
};

}  // namespace Ovyn
