/*
 * Brings the ads up in order: configure the network, settle consent, initialize, then load both
 * ads. InitializeIfAllowed is tried at the start, after consent was gathered and after the privacy
 * form closes. The state in `_isInitialized` is shared by these paths and keeps them from starting
 * a second initialization while one is running or done.
 */
#include "game/online/ads/MobileAdsController.h"

namespace Ovyn::Ads {

void MobileAdsController::Describe(Description<MobileAdsController>& type) {
    OVYN_FIELDS(type, TestDeviceIds, RewardedAd, RewardedInterstitialAd, consentController);
    type.Property("IsInitialized", &IsInitialized);
    type.Method("OpenPrivacyOptions", &MobileAdsController::OpenPrivacyOptions);
    type.Method("OpenAdInspector", &MobileAdsController::OpenAdInspector);
}

void MobileAdsController::OnStart() {
    // The options are set before the first call that may initialize the network.
    AdNetwork::Current().Configure(
        {.PauseAppInBackground = true, .RaiseEventsOnMainThread = true, .TestDeviceIds = TestDeviceIds});
    // Consent stored in an earlier run lets the ads start now, without waiting for the update
    // below.
    InitializeIfAllowed();
    Log::Info("Mobile ads gathering consent.");
    // `consentController` has to be assigned: unlike the two ads, it is used without a check.
    consentController->GatherConsent(TiedTo(*this, &MobileAdsController::OnConsentGathered));
}

void MobileAdsController::OnConsentGathered(const Error& error) {
    if (error) {
        Log::Error("Failed to gather consent with error: {}", *error);
    } else {
        Log::Info("Mobile ads consent updated: {}", NameOf(Consent::Status()));
    }
    // Tried after an error too, since an answer stored earlier may still allow ads.
    InitializeIfAllowed();
}

void MobileAdsController::InitializeIfAllowed() {
    // Empty means not started or failed, false means under way and true means done. Testing for a
    // value, not for true, turns away calls in both of the last two states.
    if (_isInitialized.has_value() || !consentController->CanRequestAds()) return;
    // Set before the network is called, so that if OnStart has begun initialization,
    // OnConsentGathered finds a value and leaves it alone.
    _isInitialized = false;
    Log::Info("Mobile ads Initializing.");
    AdNetwork::Current().Initialize(TiedTo(*this, &MobileAdsController::OnInitialized));
}

void MobileAdsController::OnInitialized(const AdNetwork::Status& status) {
    if (!status) {
        // Back to empty, so that a later call, such as the one after the privacy form, can try
        // again.
        _isInitialized.reset();
        return Log::Error("Mobile ads initialization failed.");
    }
    // The adapters' states are only logged; one that is not ready does not hold back loading.
    for (const auto& [adapter, state] : *status) {
        Log::Info("Adapter {} is {}", adapter, state == AdNetwork::AdapterState::Ready ? "Ready" : "NotReady");
    }
    Log::Info("Mobile ads initialization complete.");
    _isInitialized = true;
    LoadAll();
}

void MobileAdsController::LoadAll() {
    // Either ad may be left unassigned.
    if (RewardedAd) RewardedAd->LoadAd();
    if (RewardedInterstitialAd) RewardedInterstitialAd->LoadAd();
}

void MobileAdsController::OpenPrivacyOptions() {
    consentController->ShowPrivacyOptionsForm(TiedTo(*this, &MobileAdsController::OnPrivacyOptionsClosed));
}

void MobileAdsController::OnPrivacyOptionsClosed(const Error& error) {
    if (error) return Log::Error("Failed to show consent privacy form with error: {}", *error);
    Log::Info("Privacy form opened successfully.");
    // A player who declined at first and now accepts gets the ads started here. Declining later
    // does not undo an initialization.
    InitializeIfAllowed();
}

void MobileAdsController::OpenAdInspector() {
    Log::Info("Opening ad Inspector.");
    AdNetwork::Current().OpenInspector([](const Error& error) {
        if (error) return Log::Error("Ad Inspector failed to open with error: {}", *error);
        Log::Info("Ad Inspector opened successfully.");
    });
}

}  // namespace Ovyn::Ads
