/*
 * Shows labels and inspects the batch that ScreenOverlay fills, to see when glyphs are drawn and
 * when the atlas has them ready. Raising ScreenOverlay stands for one picture.
 */
#include "engine/render/FlatBatch.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Label.h"

namespace Ovyn {
namespace {

using PreparingTest = InterfaceTest;

// Counts only distance-field runs, at six indices (two triangles) a letter: 24 indices make 4.
int LettersIn(const FlatBatch& batch) {
    int indices = 0;
    for (const FlatBatch::Run& run : batch.Runs()) {
        if (run.Style.DistanceField) indices += run.IndexCount;
    }
    return indices / 6;
}

TEST_F(PreparingTest, ALabelShowsEachLetterOnceInTheFirstPictureThatHasIt) {
    Show(R"("Word": {"Frame": {"Size": [400, 100]}, "Label": {"Text": "Quiz"}})");
    for (int picture = 0; picture < 2; ++picture) {
        FlatBatch batch;
        ScreenOverlay().Raise(batch);
        EXPECT_EQ(LettersIn(batch), 4) << picture;
    }
}

TEST_F(PreparingTest, ASceneThatLoadsHasTheLettersOfItsHiddenPanelsMadeReady) {
    Show(R"("Panel": {"active": false, "children": {
                "Word": {"Frame": {"Size": [400, 100]}, "Label": {"Text": "Vex"}}}})");
    const GlyphAtlas& atlas = world.FindSystem<InterfaceSystem>()->Atlas();
    std::vector<const Glyph*> glyphs;
    Get<Label>("Word").ListGlyphs(glyphs);
    ASSERT_EQ(glyphs.size(), 3u);
    const auto isReady = [&](const Glyph* glyph) { return atlas.IsReady(*glyph); };

    FlatBatch batch;
    ScreenOverlay().Raise(batch);
    EXPECT_TRUE(std::ranges::none_of(glyphs, isReady));

    // The picture before this left the hidden glyphs unready. The event alone is not enough for
    // the check: another picture is raised before they are looked at, and it must still draw none
    // of them.
    Scenes::OnLoaded.Raise(Scenes::Active(), LoadMode::Additive);
    batch.Clear();
    ScreenOverlay().Raise(batch);
    EXPECT_TRUE(std::ranges::all_of(glyphs, isReady));
    EXPECT_EQ(LettersIn(batch), 0);
}

}  // namespace
}  // namespace Ovyn
