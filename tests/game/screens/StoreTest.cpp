/*
 * Taps the store's widgets and checks the money, the stored profile and the popups that follow.
 * The buy button's tests set a balance, make an offer and compare the sales, the clicks and what
 * is left; one also reads the encrypted preferences to see when a payment reaches storage. The
 * currency bar's test watches its figures count, and the badge popup's tests follow its back
 * handler and callback through showing, closing and destruction. They share the profile behind
 * DataManager, so a balance is set before the offer that depends on it.
 */
#include "engine/platform/Preferences.h"
#include "game/common/storage/Encryption.h"
#include "game/screens/WidgetScreenTest.h"
#include "game/screens/store/BuyButton.h"
#include "game/screens/store/PlayerBadgePopup.h"
#include "game/widgets/BackManager.h"

namespace Ovyn {
namespace {

class BuyButtonTest : public WidgetScreenTest {
protected:
    BuyButtonTest() { Show(R"({"use": "Garage/BuyPanel", "Frame": {"Size": [760, 172]}})"); }

    void Offer(int gold, int tokens) {
        At("Widget").Get<BuyButton>()->Show(gold, tokens, [this] { ++sales; }, [this] { ++goldClicks; });
        RunFrames(1);
    }

    // Reads what was really written, not the live profile, so a test can tell a change in memory
    // from a saved one.
    static Json Stored() { return Json::Parse(Encryption::Decrypt(Preferences::GetString("PDP"))); }

    int sales = 0;
    int goldClicks = 0;
};

TEST_F(BuyButtonTest, SellsOnlyTheLastOfferForExactlyTheBalance) {
    Profile().Currency = {.Gold = 15000};
    Offer(2999, 0);
    EXPECT_FALSE(At("With-Tokens").IsActive());
    // The second offer replaces the first on the same button. The tap below must take 15000 and
    // count a single sale, with nothing left over from the offer at 2999.
    Offer(15000, 5);
    EXPECT_EQ(TextAt("With-Gold"), "15k");
    TapAndWait(At("With-Gold"));
    EXPECT_EQ(std::tuple(sales, goldClicks, Profile().Currency.Gold), std::tuple(1, 1, 0));
    EXPECT_FALSE(At("Offer").IsActive());
}

// A stop between the payment and the car would keep the gold spent and lose the car.
TEST_F(BuyButtonTest, ThePriceIsStoredOnlyWithWhatItBought) {
    for (auto [button, balance] :
         {std::pair("With-Gold", &PlayerCurrency::Gold), {"With-Tokens", &PlayerCurrency::Video}}) {
        Profile().Currency = {.Gold = 9000, .Video = 3};
        DataManager::SaveData();
        // Starts empty so that a callback that is never called fails the comparison below instead
        // of matching some number.
        std::optional<int> storedWhileGranted;
        At("Widget").Get<BuyButton>()->Show(
            9000, 3,
            [&] {
                // While the goods are being granted, storage must still hold the unpaid balance.
                // For gold, the live balance ends at 0, and 0 + 9000 is what has to be read here.
                storedWhileGranted = Stored()["Currency"][balance == &PlayerCurrency::Gold ? "Gold" : "Video"].AsInt();
                // The name stands in for the bought car: finding it in storage afterwards proves
                // that the save came after this callback.
                Profile().UserName = "Granted";
            },
            {});
        RunFrames(1);
        TapAndWait(At(button));
        EXPECT_EQ(storedWhileGranted, Profile().Currency.*balance + (balance == &PlayerCurrency::Gold ? 9000 : 3))
            << button;
        EXPECT_EQ(Stored()["UserName"].AsString(), "Granted") << button;
        EXPECT_EQ(Profile().Currency.*balance, 0) << button;
    }
}

TEST_F(BuyButtonTest, TooLittleGoldOpensThePopupWhoseAdPays) {
    Profile().Currency = {.Gold = 5999};
    Offer(6000, 2);
    TapAndWait(At("With-Gold"));
    EXPECT_EQ(std::tuple(sales, goldClicks), std::tuple(0, 1));
    ASSERT_TRUE(IsGoldRefused());
    TapAndWait(At("Watch"));
    // The profile was one coin short of the price. The ad adds 3000, so 5999 becomes 8999, and
    // nothing is bought by itself.
    EXPECT_EQ(Profile().Currency.Gold, 8999);
    EXPECT_TRUE(IsMessageShown());
}

TEST_F(BuyButtonTest, TooFewTokensEarnOneAndTheNextTapBuys) {
    Profile().Currency = {.Video = 1};
    Offer(6000, 2);
    TapAndWait(At("With-Tokens"));
    EXPECT_EQ(std::tuple(sales, Profile().Currency.Video), std::tuple(0, 2));
    // The first tap raises the tokens from 1 to 2 and leaves a message open, which is dismissed
    // before the offer is tapped again. The second tap then spends both.
    TapAndWait(PopUps::Instance->SingleSubmitBttn.Bttn->Node());
    TapAndWait(At("With-Tokens"));
    EXPECT_EQ(std::tuple(sales, goldClicks, Profile().Currency.Video), std::tuple(1, 0, 0));
}

using CurrencyBarTest = WidgetScreenTest;

TEST_F(CurrencyBarTest, CountsToTheBalanceAlsoAfterBeingHidden) {
    Profile().Currency = {};
    Show(R"({"use": "Widgets/CurrencyBar"})");
    DataManager::UpdateGold(9000);
    RunFor(0.1f);
    EXPECT_THAT(std::stoi(TextAt("Gold")), testing::AllOf(testing::Gt(0), testing::Lt(9000)));
    // Arrives while the figure is still climbing towards 9000, so the count has to turn to the new
    // target of 8000.
    DataManager::UpdateGold(-1000);
    RunFor(1);
    EXPECT_EQ(TextAt("Gold"), "8000");
    EXPECT_EQ(At("Gold/Amount").LocalScale(), Vec3(1));

    screen->SetActive(false);
    // The balance changes while the bar is inactive, so it has to catch up once it is shown again.
    DataManager::UpdateVideo(3);
    screen->SetActive(true);
    RunFor(1);
    EXPECT_EQ(TextAt("Tokens"), "3");
}

class BadgePopupTest : public WidgetScreenTest {
protected:
    BadgePopupTest() { Show(R"({"use": "Screens/BadgePopup"})"); }

    void OfferAndTap(const char* button, VoidCallback onHide = {}) {
        PlayerBadgePopup::ShowPopupAction(Badges::Badge_3, std::move(onHide));
        RunFor(1);
        TapAndWait(At(button));
    }
};

TEST_F(BadgePopupTest, LendsABadgeOnce) {
    for (int round = 0; round < 2; ++round) {
        OfferAndTap("Widget/Screen/Body/Watch");
        TapAndWait(PopUps::Instance->SingleSubmitBttn.Bttn->Node());
        // A handler left behind by the closed popup would swallow a later press of the back key.
        EXPECT_EQ(BackManager::HandlerCount(), 0);
    }
    EXPECT_EQ(Profile().SelectedPlayerBadge, Badges::Badge_3);
    ASSERT_EQ(Profile().PlayerBadges.size(), 1u);
    EXPECT_TRUE(Profile().PlayerBadges[0].IsTmp);
}

TEST_F(BadgePopupTest, TheBackKeyClosesItAndOnlyIt) {
    BackManager::RegisterBack([] { ADD_FAILURE() << "the screen under the popup closed"; });
    PlayerBadgePopup::ShowPopupAction(Badges::Badge_3, {});
    RunFor(1);
    EXPECT_TRUE(BackManager::PerformBack());
    RunFor(1);
    EXPECT_FALSE(At("Widget/Screen").IsActive());
    EXPECT_EQ(BackManager::HandlerCount(), 1);
    BackManager::RemoveAll();
}

TEST_F(BadgePopupTest, HoldsACallerUpOnlyOnceAndLeavesNothingBehind) {
    int resumed = 0;
    OfferAndTap("Widget/Screen/Body/Close", [&] { ++resumed; });
    EXPECT_EQ(BackManager::HandlerCount(), 0);
    // With the badge already offered, the popup stays closed and runs the callback within the
    // call. No frame passes before the count is checked.
    PlayerBadgePopup::ShowPopupAction(Badges::Badge_1, [&] { ++resumed; });
    EXPECT_EQ(resumed, 2);
    EXPECT_FALSE(At("Widget/Screen").IsActive());
    screen->DestroyNow();
    // The static function must be emptied with its popup, or a later caller would reach a
    // destroyed object.
    EXPECT_FALSE(PlayerBadgePopup::ShowPopupAction);
}

}  // namespace
}  // namespace Ovyn
