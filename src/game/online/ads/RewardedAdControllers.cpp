/*
 * Runs the cycle of a rewarded ad: LoadAd asks the network, OnLoaded keeps the ad and subscribes
 * to its events, ShowAd presents it, and EndShow starts the next load. A failed load goes through
 * RetryLater, which comes back to LoadAd after a delay. The flags isLoadPending and isShowing keep
 * these steps from overlapping, so each has to be cleared before LoadAd can act again. The derived
 * classes supply the call that shows the ad.
 */
#include "game/online/ads/RewardedAdControllers.h"

#include "engine/core/Strings.h"
#include "game/online/ads/Consent.h"

namespace Ovyn::Ads {
namespace {

constexpr float kRetryDelay = 5;  // s

#ifdef __APPLE__
constexpr bool kIsIos = true;
#else
constexpr bool kIsIos = false;
#endif

}  // namespace

void RewardedAdHolder::Describe(Description<RewardedAdHolder>& type) {
    OVYN_FIELDS(type, AdUnitIdAndroid, AdUnitIdIos);
    type.Property("IsReady", &RewardedAdHolder::IsReady);
}

void RewardedAdHolder::LoadAd() {
    if (isLoadPending || isShowing || !Consent::CanRequestAds()) return;
    DestroyAd();
    Log::Info("Loading {} ad.", name);
    // Stays set through a failed load and the wait after it, so that calls to LoadAd in between
    // return at once and requests do not pile up.
    isLoadPending = true;
    AdNetwork::Current().Load(kind, kIsIos ? AdUnitIdIos : AdUnitIdAndroid, TiedTo(*this, &RewardedAdHolder::OnLoaded));
}

void RewardedAdHolder::OnLoaded(std::shared_ptr<Ad> loaded, const Error& error) {
    if (error) {
        Log::Error("{} ad failed to load an ad with error : {}", Title(), *error);
        RetryLater();
    } else if (!loaded) {
        Log::Error("Unexpected error: {} load event fired with null ad and null error.", Title());
        RetryLater();
    } else {
        Log::Info("{} ad loaded with response : {}", Title(), loaded->ResponseInfo());
        isLoadPending = false;
        ad = std::move(loaded);
        WatchAd();
    }
}

Task<> RewardedAdHolder::RetryLater() {
    co_await Seconds(kRetryDelay);
    // LoadAd returns early while this is set, so it is cleared first. If consent no longer allows
    // a request by now, LoadAd does nothing and no further retry follows.
    isLoadPending = false;
    LoadAd();
}

void RewardedAdHolder::WatchAd() {
    const auto logOn = [this](Event<>& event, const char* happening) {
        event.Subscribe(*this, [this, happening] { Log::Info("{} ad {}.", Title(), happening); });
    };
    logOn(ad->OnImpression, "recorded an impression");
    logOn(ad->OnClicked, "was clicked");
    logOn(ad->OnOpened, "full screen content opened");
    logOn(ad->OnClosed, "full screen content closed");
    ad->OnPaid.Subscribe(*this, [this](double value, const std::string& currency) {
        Log::Info("{} ad paid {} {}.", Title(), value, currency);
    });
    ad->OnClosed.Subscribe(*this, &RewardedAdHolder::EndShow);
    ad->OnFailed.Subscribe(*this, &RewardedAdHolder::OnShowFailed);
    ad->OnFailed.Subscribe(*this, &RewardedAdHolder::EndShow);
}

bool RewardedAdHolder::ShowAd(VoidCallback onEarned) {
    // Consent may have been withdrawn since the ad was loaded.
    if (!IsReady() || !Consent::CanRequestAds()) {
        Log::Error("{} ad is not ready yet.", Title());
        // Replaces an ad that can no longer be shown. Without consent LoadAd returns before it
        // reaches DestroyAd, so a loaded ad stays.
        LoadAd();
        return false;
    }
    isShowing = true;
    // The temporary shared_ptr keeps the ad alive until Present returns, even if a handler that
    // runs meanwhile reaches DestroyAd and resets the member.
    Present(*std::shared_ptr(ad), std::move(onEarned));
    return true;
}

void RewardedAdHolder::EndShow() {
    isShowing = false;
    LoadAd();
}

void RewardedAdHolder::DestroyAd() {
    if (!ad) return;
    Log::Info("Destroying {} ad.", name);
    ad.reset();
    isShowing = false;
}

void RewardedAdHolder::LogResponseInfo() const {
    if (ad) Log::Info("{}", ad->ResponseInfo());
}

std::string RewardedAdHolder::Title() const {
    // Turns "rewarded interstitial" into "Rewarded interstitial", for log lines that begin with
    // the name.
    return ToUpperAscii(name.substr(0, 1)) + name.substr(1);
}

void RewardedAdController::Present(Ad& ready, VoidCallback onEarned) {
    Log::Info("Showing rewarded ad.");
    ready.Show([onEarned](const Reward& reward) {
        if (onEarned) onEarned();
        Log::Info("Rewarded ad granted a reward: {} {}", reward.Amount, reward.Type);
    });
}

void RewardedInterstitialAdController::Present(Ad& ready, VoidCallback onEarned) {
    ready.Show([onEarned](const Reward& reward) {
        Log::Info("Rewarded interstitial ad rewarded : {}", reward.Amount);
        if (onEarned) onEarned();
    });
}

void RewardedInterstitialAdController::OnShowFailed(const std::string& error) {
    Log::Error("Rewarded interstitial ad failed to open full screen content with error : {}", error);
}

}  // namespace Ovyn::Ads
