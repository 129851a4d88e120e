/*
 * Checks three kinds of prompt by running the game clock and looking at what is shown at chosen
 * moments. The rating popup keeps its counts in static state that outlives each popup, so the
 * tests set those counts before every visit. The fuel prompt is measured against its gauge, and
 * the banners are sampled frame by frame or at moments between their changes.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/screens/prompts/CrossPromoBanner.h"
#include "game/screens/prompts/OutOfFuel.h"
#include "game/screens/prompts/RateUsPopup.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

class RatePromptTest : public GameTest {
protected:
    RatePromptTest() { Instantiate("Screens/Overlays"); }

    /// Starts a new popup, as a visit to the menu does, and answers whether it opens by itself.
    bool Visit() {
        if (popup) popup->Node().Destroy();
        popup = Instantiate("Screens/Prompts/RateUs")->Get<RateUsPopup>();
        RunFor(4.8f);
        // The popup may open only between 4.8 and 5.8 s after its creation, so this look must
        // still find it closed.
        EXPECT_FALSE(popup->SubmitBttn->Node().IsActive());
        RunFor(1);
        return popup->SubmitBttn->Node().IsActive();
    }

    Ref<RateUsPopup> popup;
};

TEST_F(RatePromptTest, ItComesAfterAWinAndAtEveryThirdVisitButTheFirstOfARun) {
    // A visit adds itself to the sessions first, so 2 earlier ones make 3 and 5 make 6, and both
    // open the popup. With no earlier view in this run, the same 3 does not. A win opens it
    // without waiting for a third session, but no longer once the player has rated; the sixth
    // session opens it even then.
    const struct {
        int Wins, EarlierSessions, EarlierViews;
        bool DidRate, Opens;
    } cases[] = {{0, 0, 0, false, false}, {0, 1, 1, false, false}, {0, 2, 2, false, true}, {0, 2, 0, false, false},
                 {1, 0, 0, false, true},  {1, 0, 1, true, false},  {0, 5, 1, true, true}};
    for (const auto& given : cases) {
        RateUsPopup::SetWins(given.Wins);
        RateUsPopup::SetSessions(given.EarlierSessions);
        RateUsPopup::SetDidRate(given.DidRate);
        RateUsPopup::CurrentSessionViews = given.EarlierViews;
        EXPECT_EQ(Visit(), given.Opens) << "case " << &given - cases;
        EXPECT_EQ(RateUsPopup::Sessions(), given.EarlierSessions + 1);
    }
}

TEST_F(RatePromptTest, EveryAnswerRestartsTheCountsAndThreeStarsAreARating) {
    // The case that ends as a rating has to come last: after it, one win would no longer open the
    // popup, and the Visit of a following case would fail.
    const struct {
        int Stars;
        bool Submits, DidRate;
    } cases[] = {{5, false, false}, {2, true, false}, {3, true, true}};
    for (const auto& given : cases) {
        RateUsPopup::SetWins(1);
        ASSERT_TRUE(Visit());
        popup->StarButtons[given.Stars - 1]->Click();
        EXPECT_EQ(std::ranges::count_if(popup->Stars, [](const auto& star) { return star->IsActive(); }), given.Stars);
        (given.Submits ? popup->SubmitBttn : popup->CancelBttn)->Click();
        RunFor(1);
        EXPECT_FALSE(popup->SubmitBttn->Node().IsActive());
        EXPECT_EQ(RateUsPopup::DidRate(), given.DidRate);
        // One win was set and the visit added a session, so a sum of 0 shows that the answer
        // cleared both, even when it was a cancel.
        EXPECT_EQ(RateUsPopup::Wins() + RateUsPopup::Sessions(), 0);
    }
}

using FuelGaugeTest = GameTest;

TEST_F(FuelGaugeTest, ShowsThePromptAtTheFirstLookPastTheTankAndRefillsForOneOrTwoTanks) {
    RunFor(0.37f);  // the looks fall between whole seconds of the clock
    const Ref<OutOfFuel> gauge =
        Build(R"({"Canvas": {}, "children": {"Out-Of-Fuel": {"use": "Screens/Prompts/OutOfFuel"},
                  "Fuel": {"children": {"Track": {"children": {"Fill": {"Image": {}}}}}}}})")
            .GetInChildren<OutOfFuel>();
    const auto isShown = [&] { return gauge->UiRoot->IsActiveSelf(); };
    RunFor(100.5f);
    // The look at 100 s finds half of the 200 s tank used: 1 - 100 / 200 = 0.5.
    EXPECT_NEAR(gauge->FuelFillImage->FillAmount, 0.5f, 1e-4f);
    RunFor(100);
    EXPECT_FALSE(isShown()) << "the look at 200 s finds the tank just empty, not past it";
    // The fill stops at 0.1 and does not go down to 0, even with the tank empty.
    EXPECT_NEAR(gauge->FuelFillImage->FillAmount, 0.1f, 1e-4f);
    RunFor(0.6f);
    EXPECT_TRUE(isShown());

    // GetMoreBttn comes twice in a row to show that it sets the tank to 400 and does not double it
    // to 800. NoBttn then brings it back to 200.
    for (const auto& [button, tank] :
         {std::pair{gauge->GetMoreBttn, 400}, {gauge->GetMoreBttn, 400}, {gauge->NoBttn, 200}}) {
        button->Click();
        EXPECT_FALSE(isShown());
        EXPECT_EQ(gauge->AutoShowRateInSeconds, tank);
        EXPECT_EQ(gauge->FuelFillImage->FillAmount, 1);
        RunFor(static_cast<float>(tank) + 1.5f);
        EXPECT_TRUE(isShown()) << tank;
    }
}

class BannerTest : public GameTest {
protected:
    /// The names of the banners in the order they are shown over half a minute.
    static std::string Turns(std::string_view banners) {
        // Braces are doubled only in the format string; the children are passed as an argument,
        // where fmt leaves them as they are.
        SceneObject& switcher =
            Build(fmt::format(R"({{"CrossPromoBannersSwitcher": {{"Banners": [{}]}}, "children": {}}})", banners,
                              R"({"A": {"active": false, "Group": {}}, "B": {"active": false, "Group": {}},
                "C": {"active": false, "Group": {}}})"));
        std::string turns;
        for (int frame = 0; frame < 1800; ++frame) {
            RunFrames(1);
            const std::vector<Group*> shown = switcher.GetAllInChildren<Group>();
            // Before the first banner nothing may be up, but from then on exactly one has to be
            // active in every frame, with no gap or overlap at a change.
            EXPECT_TRUE(turns.empty() || shown.size() == 1);
            if (!shown.empty() && !turns.ends_with(shown[0]->Node().Name)) turns += shown[0]->Node().Name;
        }
        return turns;
    }
};

TEST_F(BannerTest, BannersTakeTurnsAndAnOnlyOneStays) {
    EXPECT_EQ(Turns(""), "");
    EXPECT_EQ(Turns(R"({"ShowTime": 1})"), "");
    // An entry without a banner is passed over, so B is alone and its name is noted once for the
    // whole half minute.
    EXPECT_EQ(Turns(R"({"ShowTime": 1}, {"Banner": "B", "ShowTime": 1})"), "B");
    const std::string turns =
        Turns(R"({"Banner": "A", "ShowTime": 2}, {"Banner": "B", "ShowTime": 2}, {}, {"Banner": "C", "ShowTime": 2})");
    ASSERT_EQ(turns.size(), 12);  // 2.55 s each
    // Each window of three begins with the last turn of the window before. ABCBA would pass as ABC
    // and CBA, so the order may vary, but no banner may be left out of a window.
    for (int cycle = 0; cycle < 10; cycle += 2)
        EXPECT_THAT(turns.substr(cycle, 3), testing::UnorderedElementsAre('A', 'B', 'C'));
}

TEST_F(BannerTest, ItsTextsGoRound) {
    Build(R"({"CrossPromoBanner": {}})");  // has none to show
    const auto& texts = Build(R"({"CrossPromoBanner": {"Texts": ["One", "Two"]},
                                  "children": {"One": {"Label": {}}, "Two": {"Label": {}}}})")
                            .Get<CrossPromoBanner>()
                            ->Texts;
    RunFor(2);
    // The looks come at 2, 6.7 and 11.4 s, when one text is fully opaque and the other fully
    // clear.
    for (const int shown : {0, 1, 0}) {
        EXPECT_EQ(texts[shown]->Color.a, 1);
        EXPECT_EQ(texts[1 - shown]->Color.a, 0);
        RunFor(4.7f);
    }
}

}  // namespace
}  // namespace Ovyn
