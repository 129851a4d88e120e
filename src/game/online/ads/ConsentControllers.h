#pragma once

#include "game/online/ads/Consent.h"

namespace Ovyn::Ads {

/// Gathers the consent that the ads controller waits for.
class MobileAdsConsentController : public Component {
public:
    bool CanRequestAds() const { return Consent::CanRequestAds(); }
    void ResetConsentInformation() { Consent::Reset(); }

    /// Updates the consent information, and shows the form if that is required.
    void GatherConsent(Completion onComplete);
    void ShowPrivacyOptionsForm(Completion onComplete);

    static void Describe(Description<MobileAdsConsentController>& type);
};

/// A consent flow of its own, which brings the form back for as long as consent is required.
class GDPRManager : public Component {
public:
    std::vector<std::string> testDeviceHashedIds;
    DebugGeography debugGeography = DebugGeography::EEA;
    /// Applies the two settings above. Without it nothing is logged, not even an error.
    bool IsDebugMode = false;

    static void Describe(Description<GDPRManager>& type);

private:
    void OnStart() override;

    void OnConsentInfoUpdated(const Error& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::optional<ConsentForm> form, const Error& error);
    Task<> ShowForm();
    /// Logs the step, or the error that ends the flow; true when the flow goes on.
    bool Trace(std::string_view step, const Error& error = {}) const;

    std::optional<ConsentForm> consentForm;
};

/// Marks where a tracking prompt would be asked for on iOS.
class iOSConsent : public Component {};

}  // namespace Ovyn::Ads
