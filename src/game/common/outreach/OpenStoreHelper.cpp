/*
 * Opens a game's store page, either in the store's own app or on the web. OpenStore chooses the
 * route, and its web routes all end in OpenWebPage, which needs a configured host.
 */
#include "game/common/outreach/OpenStoreHelper.h"

#include "engine/core/Log.h"
#include "engine/platform/Config.h"
#include "engine/platform/Links.h"

namespace Ovyn::Common::Util {

void OpenStoreHelper::Describe(Description<OpenStoreHelper>& type) {
    OVYN_FIELDS(type, AndroidAppId, IosAppId, OpenViaUrlOnly, Campaign, AndroidReferrer, IosRefererId);
}

void OpenStoreHelper::OpenStore() const {
    if (!OpenViaUrlOnly) {
        // The web page is the fallback for when no app takes the market link.
        if (Links::Open("market://details?id=" + AndroidAppId)) return;
        Log::Error("[Ovyn][OpenStoreHelper]: Failed to open native android store, Opening in web browser..");
        OpenWebPage(AndroidAppId);
    } else if (AndroidReferrer.empty() || Campaign.empty()) {
        OpenWebPage(AndroidAppId);
    } else {
        // The inner "=" and "&" are escaped as %3D and %26 so that the whole text stays one
        // `referrer` parameter; unescaped, the medium and campaign would become parameters of the
        // page itself.
        OpenWebPage(AndroidAppId, fmt::format("&referrer=utm_source%3D{}%26utm_medium%3Dcrosspromo%26utm_campaign%3D{}",
                                              AndroidReferrer, Campaign));
    }
}

void OpenStoreHelper::OpenWebPage(std::string_view appId, std::string_view furtherQuery) {
    const std::string& host = Config::Current().Store.Host;
    if (host.empty()) return Log::Info("[Ovyn][OpenStoreHelper]: No store is set, so {} is not opened.", appId);
    Links::Open(fmt::format("https://{}/store/apps/details?id={}{}", host, appId, furtherQuery));
}

}  // namespace Ovyn::Common::Util
