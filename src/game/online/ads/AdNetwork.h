#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Ovyn::Ads {

/// What went wrong; none when nothing did.
using Error = std::optional<std::string>;
using Completion = std::function<void(const Error& error)>;

enum class AdKind { Rewarded, RewardedInterstitial };

struct Reward {
    double Amount = 0;
    std::string Type;
};

/// A loaded ad, which can be shown once. Releasing it destroys it.
class Ad {
public:
    Event<double, const std::string&> OnPaid;  ///< A value and its currency code.
    Event<> OnImpression;
    Event<> OnClicked;
    Event<> OnOpened;
    /// A show ends with one of these two.
    Event<> OnClosed;
    Event<const std::string&> OnFailed;

    virtual ~Ad() = default;

    virtual bool CanShow() const = 0;
    /// `onReward` runs at most once, before the ad closes.
    virtual void Show(std::function<void(const Reward&)> onReward) = 0;
    virtual std::string ResponseInfo() const = 0;
};

/// Where ads come from. The game ships with `HouseAdNetwork`; another network goes behind this interface.
class AdNetwork {
public:
    enum class AdapterState { NotReady, Ready };
    /// By the name of each mediation adapter; none when initialization failed.
    using Status = std::optional<std::map<std::string, AdapterState>>;
    using LoadCompletion = std::function<void(std::shared_ptr<Ad> ad, const Error& error)>;

    struct Options {
        bool PauseAppInBackground = false;
        /// Covers completions and reward callbacks too.
        bool RaiseEventsOnMainThread = false;
        std::vector<std::string> TestDeviceIds;
    };

    static AdNetwork& Current();
    /// None brings the house ads back.
    static void Replace(AdNetwork* network);

    virtual ~AdNetwork() = default;

    virtual void Configure(const Options& options) = 0;
    virtual void Initialize(std::function<void(const Status&)> onComplete) = 0;
    virtual void Load(AdKind kind, const std::string& unitId, LoadCompletion onComplete) = 0;
    virtual void OpenInspector(Completion onComplete) = 0;
};

}  // namespace Ovyn::Ads
