/*
 * Runs the ad service on an in-house network and checks when a player is rewarded, when ads are
 * loaded and what consent allows. StartIn sets the locale first, because it decides whether a
 * consent form appears, and then runs some frames for the service to start. RequestReward counts
 * rewards through a callback, and the network counts its starts and loads, so a test can compare
 * both after letting time pass.
 */
#include "engine/ui/Button.h"
#include "game/online/ads/AdsHelper.h"
#include "game/online/ads/HouseAd.h"
#include "game/online/ads/MobileAdsController.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/PopUps.h"
#include "support/Fingers.h"
#include "support/GameTest.h"

namespace Ovyn::Ads {
namespace {

/// House ads, with loads that can be made to fail.
class PatchyNetwork : public HouseAdNetwork {
public:
    void Initialize(std::function<void(const Status&)> onComplete) override {
        ++initializations;
        HouseAdNetwork::Initialize(std::move(onComplete));
    }

    void Load(AdKind kind, const std::string& unitId, LoadCompletion onComplete) override {
        if (kind == AdKind::Rewarded) ++rewardedLoads;
        if (kind == AdKind::Rewarded && hasNoRewardedAds) return onComplete(nullptr, "no fill");
        HouseAdNetwork::Load(kind, unitId, std::move(onComplete));
    }

    bool hasNoRewardedAds = false;
    int initializations = 0;
    int rewardedLoads = 0;
};

class AdsTest : public GameTest {
protected:
    AdsTest() { AdNetwork::Replace(&network); }
    ~AdsTest() override {
        // The network is a member and is destroyed after this body, so nothing may point at it any
        // longer.
        AdNetwork::Replace(nullptr);
        ::unsetenv("LC_ALL");
    }

    static MobileAdsController& StartIn(const char* locale) {
        ::setenv("LC_ALL", locale, 1);
        SceneObject& service = *Instantiate("Services/Ads");
        RunFrames(6);
        return *service.Get<MobileAdsController>();
    }

    void RequestReward() {
        EXPECT_TRUE(AdsHelper::ShowRewardedByOrder([this] { ++rewards; }));
        RunFrames(1);
    }

    static void Tap(Button& button) {
        Fingers::Tap(button.Node());
        RunFrames(4);
    }

    static HouseAd* ShownAd() { return Scenes::FindFirst<HouseAd>(); }
    static ConsentScreen* ShownForm() { return Scenes::FindFirst<ConsentScreen>(); }

    PatchyNetwork network;
    int rewards = 0;
};

TEST_F(AdsTest, OnlyAnAdWatchedToItsEndRewards) {
    StartIn("ar_SA");
    // Closing before the end gives nothing, the end gives one reward, and waiting on to 12 s gives
    // no second one.
    const struct {
        float seconds;
        int rewards;
    } viewings[] = {{4.5f, 0}, {5.1f, 1}, {12, 1}};
    for (auto [seconds, expected] : viewings) {
        rewards = 0;
        RequestReward();
        RunFor(seconds);
        ASSERT_TRUE(ShownAd());
        Tap(*ShownAd()->CloseBttn);
        RunFor(6);
        EXPECT_EQ(rewards, expected) << seconds;
        EXPECT_FALSE(ShownAd());
    }
    // One load at the start and one after each of the three viewings.
    EXPECT_EQ(network.rewardedLoads, 4);
}

TEST_F(AdsTest, TheBackKeyClosesTheAdBeforeThePopupOfItsReward) {
    Instantiate("Screens/Overlays");
    StartIn("ar_SA");
    AdsHelper::ShowRewardedByOrder([] { PopUps::ShowSingleBttnPopup("Well done", "Gold", {}, "OK"); });
    RunFor(7);
    // A single press must reach the ad alone: the ad closes, and the popup of the reward is still
    // open afterwards.
    Fingers::Strike({Key::Escape});
    RunFor(1);
    EXPECT_FALSE(ShownAd());
    EXPECT_TRUE(PopUps::Instance->ScreenRoot->IsActive());
    EXPECT_TRUE(BackManager::CanBack());
}

TEST_F(AdsTest, WithoutAReadyAdTheRewardIsGrantedAtOnce) {
    RequestReward();
    EXPECT_EQ(rewards, 1) << "without a helper";

    ::setenv("LC_ALL", "ar_SA", 1);
    Instantiate("Services/Ads");
    // No frame has run since the service was created, so it has not started yet. An empty reward
    // callback must be accepted too.
    EXPECT_TRUE(AdsHelper::ShowRewardedByOrder({}));
    RequestReward();
    EXPECT_EQ(rewards, 2) << "before the start-up";
    EXPECT_TRUE(Logged("ad is not ready yet."));
}

TEST_F(AdsTest, AFailingHolderKeepsOneRetryWhileTheOtherStandsIn) {
    network.hasNoRewardedAds = true;
    StartIn("ar_SA");
    for (int request = 0; request < 3; ++request) {
        RequestReward();
        ASSERT_TRUE(ShownAd());
        Tap(*ShownAd()->CloseBttn);
    }
    RunFor(10);
    // The three requests in between must not start retries of their own, or there would be more
    // loads than the first and two at steps of five seconds.
    EXPECT_EQ(network.rewardedLoads, 3) << "at 0, 5 and 10 s";
    EXPECT_TRUE(Logged("Rewarded ad failed to load an ad with error : no fill"));
    EXPECT_TRUE(Logged("Rewarded ad is not ready yet."));
}

TEST_F(AdsTest, ALoadNeverTakesAwayTheAdThatIsShowing) {
    MobileAdsController& ads = StartIn("ar_SA");
    RequestReward();
    // A new load is asked for while the ad is on show; the reward that still arrives proves that
    // the running ad was kept.
    ads.LoadAll();
    RunFor(5.1f);
    EXPECT_FALSE(Logged("Destroying rewarded ad."));
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, ConsentKnownFromAnEarlierRunInitializesOnce) {
    ::setenv("LC_ALL", "ar_SA", 1);
    // Settles consent before the service exists, so that its start finds the answer already known;
    // the network must still be initialized just once.
    Consent::Update({}, [](const Error&) {});
    RunFrames(1);
    StartIn("ar_SA");
    EXPECT_FALSE(ShownForm());
    EXPECT_TRUE(MobileAdsController::IsInitialized());
    EXPECT_EQ(network.initializations, 1);
}

TEST_F(AdsTest, InTheEeaNothingIsRequestedUntilThePlayerAgrees) {
    MobileAdsController& ads = StartIn("de_DE");
    ASSERT_TRUE(ShownForm());
    Tap(*ShownForm()->DeclineBttn);
    RequestReward();
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Logged("ad is not ready yet."));
    // Both counters only grow, so a sum of zero means that neither has moved.
    EXPECT_EQ(network.initializations + network.rewardedLoads, 0);

    ads.OpenPrivacyOptions();
    RunFrames(2);
    ASSERT_TRUE(ShownForm());
    Tap(*ShownForm()->AcceptBttn);
    EXPECT_EQ(Consent::Status(), ConsentStatus::Obtained);
    EXPECT_TRUE(ads.RewardedAd->IsReady());
}

TEST_F(AdsTest, BothConsentFlowsShareOneForm) {
    Build(R"({"GDPRManager": {"IsDebugMode": true}})");
    StartIn("fr_FR");
    ASSERT_EQ(Scenes::FindAll<ConsentScreen>().size(), 1);
    // One tap has to answer both flows, as a second form would still be open after it.
    Tap(*ShownForm()->AcceptBttn);
    EXPECT_TRUE(Logged("ConsentManager:OnShowForm"));
    EXPECT_FALSE(ShownForm());
    EXPECT_TRUE(MobileAdsController::IsInitialized());
}

}  // namespace
}  // namespace Ovyn::Ads
