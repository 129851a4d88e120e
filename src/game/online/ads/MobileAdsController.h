#pragma once

#include "game/online/ads/ConsentControllers.h"
#include "game/online/ads/RewardedAdControllers.h"

namespace Ovyn::Ads {

/// Starts the ads for the whole run: gathers consent, initializes the network, and has both holders load.
class MobileAdsController : public Component {
public:
    std::vector<std::string> TestDeviceIds{"SIMULATOR"};
    Ref<RewardedAdController> RewardedAd;
    Ref<RewardedInterstitialAdController> RewardedInterstitialAd;
    Ref<MobileAdsConsentController> consentController;

    static bool IsInitialized() { return _isInitialized.value_or(false); }

    void LoadAll();

    // For buttons.
    void OpenPrivacyOptions();
    void OpenAdInspector();

    static void Describe(Description<MobileAdsController>& type);

private:
    void OnCreate() override { Node().MakePersistent(); }
    void OnStart() override;
    void OnQuit() override { _isInitialized.reset(); }

    void OnConsentGathered(const Error& error);
    void OnPrivacyOptionsClosed(const Error& error);
    void InitializeIfAllowed();
    void OnInitialized(const AdNetwork::Status& status);

    /// Unset before the start and after a failure; false while under way.
    static inline std::optional<bool> _isInitialized;
};

}  // namespace Ovyn::Ads
