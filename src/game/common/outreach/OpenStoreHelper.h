#pragma once

#include <string>
#include <string_view>

#include "engine/core/Describe.h"

namespace Ovyn::Common::Util {

/// The store page of another game, with the referrer that tells that game where its player came from.
struct OpenStoreHelper {
    std::string AndroidAppId = "com.";
    std::string IosAppId = "1111";
    /// The store's web page rather than its app. Only the web page carries the referrer.
    bool OpenViaUrlOnly = true;
    std::string Campaign = "cross_promo_GAME1_to_GAME2";
    std::string AndroidReferrer;
    std::string IosRefererId;

    void OpenStore() const;

    /// Opens the web page of `appId`, unless the settings name no store.
    static void OpenWebPage(std::string_view appId, std::string_view furtherQuery = "");

    static void Describe(Description<OpenStoreHelper>& type);
};

}  // namespace Ovyn::Common::Util
