/*
 * Runs two separate consent flows on top of the Consent functions. MobileAdsConsentController acts
 * on request and reports back through a completion. GDPRManager starts by itself and chains
 * update, load and show, then loads again; an error ends its chain. Both work on the same stored
 * answer.
 */
#include "game/online/ads/ConsentControllers.h"

#include "game/common/Callbacks.h"

namespace Ovyn::Ads {

void MobileAdsConsentController::Describe(Description<MobileAdsConsentController>& type) {
    type.Property("CanRequestAds", &MobileAdsConsentController::CanRequestAds);
    type.Method("ResetConsentInformation", &MobileAdsConsentController::ResetConsentInformation);
}

void MobileAdsConsentController::GatherConsent(Completion onComplete) {
    Log::Info("Gathering consent.");
    Consent::Update({}, [onComplete](const Error& error) {
        // Passes on an error, or none when ads are allowed already. After a stored refusal the
        // next call completes without a form, as the status is Obtained.
        if (error || Consent::CanRequestAds()) return onComplete(error);
        Consent::LoadAndShowFormIfRequired(onComplete);
    });
}

void MobileAdsConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
    Log::Info("Showing privacy options form.");
    Consent::ShowPrivacyOptionsForm(std::move(onComplete));
}

void GDPRManager::Describe(Description<GDPRManager>& type) {
    OVYN_FIELDS(type, testDeviceHashedIds, debugGeography, IsDebugMode);
}

void GDPRManager::OnStart() {
    ConsentRequest request;
    // Outside debug mode the request keeps its defaults, so the device's region decides and not
    // `debugGeography`.
    if (IsDebugMode) request = {.Geography = debugGeography, .TestDeviceHashedIds = testDeviceHashedIds};
    Trace("Start");
    Consent::Update(request, TiedTo(*this, &GDPRManager::OnConsentInfoUpdated));
}

void GDPRManager::OnConsentInfoUpdated(const Error& error) {
    if (Trace("OnConsentInfoUpdated", error)) LoadConsentForm();
}

void GDPRManager::LoadConsentForm() {
    Trace("LoadConsentForm");
    Consent::LoadForm(TiedTo(*this, &GDPRManager::OnLoadConsentForm));
}

void GDPRManager::OnLoadConsentForm(std::optional<ConsentForm> form, const Error& error) {
    if (!Trace("OnLoadConsentForm", error)) return;
    // The form is kept even when it is not shown now; ShowForm takes it from here.
    consentForm = std::move(form);
    if (Consent::Status() == ConsentStatus::Required) ShowForm();
}

Task<> GDPRManager::ShowForm() {
    if (!consentForm) co_return;
    co_await consentForm->Show();
    Trace("OnShowForm");
    // Closes the loop: OnLoadConsentForm shows the new form only while the status is still
    // Required, so a stored answer ends it.
    LoadConsentForm();
}

bool GDPRManager::Trace(std::string_view step, const Error& error) const {
    if (IsDebugMode && error) Log::Error("{}", *error);
    if (IsDebugMode && !error) Log::Info("ConsentManager:{}", step);
    // The result does not depend on debug mode: an error stops the flow even when it is not
    // logged.
    return !error;
}

}  // namespace Ovyn::Ads
