#pragma once

#include "engine/scene/Component.h"
#include "game/common/Callbacks.h"
#include "game/online/ads/AdNetwork.h"

namespace Ovyn::Ads {

/// Keeps one rewarded ad of a kind loaded: after a show it loads the next, and after a failed load it tries again.
class RewardedAdHolder : public Component {
public:
    std::string AdUnitIdAndroid;
    std::string AdUnitIdIos;

    /// Does nothing while a load or a retry is pending, an ad is showing, or consent does not allow a request.
    void LoadAd();
    /// False, with a load started, when no ad is ready.
    bool ShowAd(VoidCallback onEarned);
    void DestroyAd();
    void LogResponseInfo() const;

    bool IsReady() const { return ad && ad->CanShow(); }

    static void Describe(Description<RewardedAdHolder>& type);

protected:
    /// `name` is what the log calls the kind, in lower case.
    RewardedAdHolder(AdKind kind, std::string name) : kind(kind), name(std::move(name)) {}

    virtual void Present(Ad& ready, VoidCallback onEarned) = 0;
    virtual void OnShowFailed(const std::string& /*error*/) {}

private:
    void OnLoaded(std::shared_ptr<Ad> loaded, const Error& error);
    Task<> RetryLater();
    void WatchAd();
    void EndShow();
    std::string Title() const;

    AdKind kind;
    std::string name;
    std::shared_ptr<Ad> ad;
    bool isLoadPending = false;
    bool isShowing = false;
};

class RewardedAdController : public RewardedAdHolder {
public:
    RewardedAdController() : RewardedAdHolder(AdKind::Rewarded, "rewarded") {}

private:
    void Present(Ad& ready, VoidCallback onEarned) override;
};

class RewardedInterstitialAdController : public RewardedAdHolder {
public:
    RewardedInterstitialAdController() : RewardedAdHolder(AdKind::RewardedInterstitial, "rewarded interstitial") {}

private:
    void Present(Ad& ready, VoidCallback onEarned) override;
    void OnShowFailed(const std::string& error) override;
};

}  // namespace Ovyn::Ads
