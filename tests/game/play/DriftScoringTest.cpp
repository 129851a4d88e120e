/*
 * Feeds slides and grip to the drift scoring frame by frame and checks the points, the multiplier,
 * the payout and the labels. The fixture builds the manager with its labels, delay bar and panel
 * from a template, and a test picks a mode before it drives. Points collect during a slide and are
 * paid, times the multiplier, once the car has gripped for long enough. Durations are counted in
 * frames, so the expected figures depend on the exact frame counts.
 */
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/text/LocalizedString.h"
#include "game/play/drift/DriftManager.h"
#include "game/profile/DataManager.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

class DriftScoringTest : public GameTest {
protected:
    void Begin(DriftMode mode) {
        drift.driftMode = mode;
        drift.driftFactor = 1;
        RunFrames(2);
    }

    /// Feeds the scoring as a car's controller does.
    void Drive(bool slides, float kmh, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The calls and fields are set before the frame runs, because the scoring reads them
            // during it.
            slides ? drift.StartDrfit() : drift.StopDrift();
            drift.isDriftingTemp = slides;
            drift.speed = kmh;
            RunFrames(1);
        }
    }

    void Slide(float kmh, int frames) { Drive(true, kmh, frames); }
    void Grip(int frames) { Drive(false, 50, frames); }

    DriftManager& drift = *Build(R"({
        "DriftManager": {"driftScoreText": "Score", "totalDriftScoreText": "Total", "driftScoreMenu": "Panel",
                         "driftFactorText": "Factor", "delaySliderImage": "Delay"},
        "children": {"Score": {"Label": {}}, "Total": {"Label": {}}, "Factor": {"Label": {}},
                     "Delay": {"Image": {}}, "Panel": {"active": false}}})")
                               .Get<DriftManager>();
};

TEST_F(DriftScoringTest, ADriftIsPaidOnceASecondAfterItsSlide) {
    Begin(DriftMode::Normal);
    EXPECT_EQ(drift.totalDriftScoreText->Text(), LocalizedString("فحّط لتجمع النقاط", "Drift to score").GetValueFixed());
    EXPECT_FALSE(drift.delaySliderImage->Node().IsActive());
    const auto gold = DataManager::Data().Currency.Gold;

    Slide(150, 210);
    // A frame at 100 km/h is worth one point, so 210 frames at 150 give 210 * 1.5 = 315.
    EXPECT_EQ(drift.driftScoreText->Text(), "315");
    EXPECT_EQ(drift.driftFactorText->Text(), "4x");
    Grip(55);
    EXPECT_TRUE(drift.driftScoreMenu->IsActive());
    EXPECT_EQ(drift.CurrentScore, 0);

    // The grip goes on well after the payout, so a second payment would show in the score. The
    // multiplier has grown from the 4 on the label to 5 by the time it is applied: 315 * 5 = 1575.
    Grip(200);
    EXPECT_FALSE(drift.driftScoreMenu->IsActive());
    EXPECT_EQ(drift.CurrentScore, 315 * 5);
    EXPECT_EQ(drift.totalDriftScoreText->Text(), "1,575");
    EXPECT_EQ(DataManager::Data().Currency.Gold, gold + 3);
    EXPECT_EQ(Preferences::GetInt("TotalScores"), 1575);
    EXPECT_EQ(drift.driftFactor, 1);
}

TEST_F(DriftScoringTest, AShortGripKeepsTheDriftAndACollisionWipesIt) {
    Begin(DriftMode::Power);
    Slide(100, 60);
    Grip(40);
    Slide(100, 50);
    // 60 points from the first slide and 50 from the second; 40 frames of grip between them are
    // too few to end the drift.
    EXPECT_EQ(drift.driftScore, 110);
    EXPECT_EQ(drift.driftFactor, 3);

    drift.OnCarCollisionEnter();
    EXPECT_EQ(drift.driftScoreText->Color, Color(1, 0, 0));
    Slide(100, 10);
    EXPECT_EQ(drift.driftScoreText->Color, kWhite);
    Grip(70);
    EXPECT_EQ(drift.CurrentScore, 10);  // the multiplier has come back from 0 to 1
}

TEST_F(DriftScoringTest, TheDelayModesScoreOnceTheBarHasRunDownAndShowTheProduct) {
    for (const auto& [mode, text] : {std::pair{DriftMode::Delay, "224"}, {DriftMode::DelayPower, "225"}}) {
        Begin(mode);
        Slide(100, 28);
        EXPECT_TRUE(drift.delaySliderImage->Node().IsActive());
        EXPECT_FALSE(drift.canDrift);
        Slide(100, 3);
        EXPECT_TRUE(drift.canDrift);

        // Drops whatever the frames since the delay ended have earned, so the next figure comes
        // from the 75 frames alone.
        drift.driftScore = 0;
        Slide(150, 75);  // 112.5 points, at 2x
        // The first mode shows 224, which is 112 * 2 with the half point cut off before doubling;
        // the second shows 225, the full 112.5 * 2.
        EXPECT_EQ(drift.driftScoreText->Text(), text);

        Grip(70);
        EXPECT_FALSE(drift.delaySliderImage->Node().IsActive());
        // The bar has to be hidden and full again, since the second mode runs on the same manager.
        EXPECT_EQ(drift.delaySliderImage->FillAmount, 1);
    }
}

}  // namespace
}  // namespace Ovyn
