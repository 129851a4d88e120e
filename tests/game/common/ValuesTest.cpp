/*
 * Checks the small helpers shared by screens and scenes: colour and number text, sprites, keyed
 * lists, debug arrows, flags, spawn points, camera visibility, sliders and scroll views. The plain
 * TEST cases work on values alone, while those on ValuesTest use the frames, scene objects and log
 * that come with GameTest. A few helpers keep their state in statics, such as DebugLines::IsShown
 * and PlayerSpawnPoints::ActiveSpawnPoint, so a test that changes one restores it or sets it
 * afresh before reading it.
 */
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/FlatBatch.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/common/editor/DropdownList.h"
#include "game/common/editor/EditorAids.h"
#include "game/common/values/ActiveCameraHelper.h"
#include "game/common/values/ColorExtensions.h"
#include "game/common/values/CountryFlags.h"
#include "game/common/values/Extensions.h"
#include "game/common/values/KeyValueLists.h"
#include "game/common/values/PlayerSpawnPoints.h"
#include "support/GameTest.h"

namespace Ovyn::Common {
namespace {

TEST(ColorExtensions, ReadsEveryLengthOfHexText) {
    // The short forms double their digits, so 0F8 becomes 00FF88, and a missing alpha is filled in
    // as FF. Seven digits fall back to the short form: 1234567 gives 112233FF from its first three
    // digits.
    const struct {
        const char* text;
        bool isRead;
        const char* color;
    } cases[] = {
        {"#0F8", true, "00FF88FF"},      {"0f8C", true, "00FF88CC"},    {"102030", true, "102030FF"},
        {"#10203040", true, "10203040"}, {"1234567", true, "112233FF"}, {"12345", false, "00000000"},
        {"", false, "00000000"},         {"12G", false, "00000000"},
    };
    for (auto [text, isRead, expected] : cases) {
        // Starting from white shows that a failed read overwrites the output with zeros and does
        // not leave it as it was.
        Color color = kWhite;
        EXPECT_EQ(ColorExtensions::HexToColor(text, color), isRead) << text;
        EXPECT_EQ(ColorExtensions::ToHex(color), expected) << text;
    }
    // Channels are clamped before they are scaled: 2 counts as 1 and gives FF, -1 gives 00, and
    // 0.5 × 255 = 127.5 rounds up to 80 in hex.
    EXPECT_EQ(ColorExtensions::ToHex({2, 0.5f, -1, 1}), "FF8000FF");
}

TEST(Extensions, ShortensLargeNumbers) {
    const struct {
        int value;
        // Shortening starts at 10,000 and leaves negative numbers in full. The unit is chosen
        // before rounding to two decimals, so 999,999 is 999.999 thousands and reads 1000k, not
        // 1m.
        const char* text;
    } cases[] = {{-50'000, "-50000"}, {9'999, "9999"},   {10'000, "10k"},        {15'250, "15.25k"},
                 {999'999, "1000k"},  {2'000'000, "2m"}, {1'500'000'000, "1.5b"}};
    for (auto [value, text] : cases) EXPECT_EQ(Extensions::ToKString(value), text);
}

TEST(Extensions, ShufflingReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // Three items have 3! = 6 orders. With even odds, the chance that 200 rounds miss one of them
    // is about 6 × (5/6)^200, below 1e-14, so a failure points at the shuffle and not at bad luck.
    for (int round = 0; round < 200; ++round) {
        std::vector<int> list{1, 2, 3};
        Extensions::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6);
}

TEST(Extensions, CutsASpriteOutOfItsTextureAndTintsIt) {
    Bitmap pixels = Bitmap::Blank(2, 2);
    pixels.Set(1, 0, kWhite);
    const auto texture = std::make_shared<Texture>(pixels);
    const std::shared_ptr<Sprite> sprite = Extensions::ToSprite(texture);
    // A sprite that covers its whole texture gives back that same texture object, without a copy.
    EXPECT_EQ(Extensions::ToTexture2D(sprite), texture);

    // This quarter covers one pixel of the 2 × 2 texture. It holds the white pixel of row 0, so a
    // region's y runs up from the bottom while pixel rows count from the top.
    sprite->Region = {0.5f, 0.5f, 0.5f, 0.5f};
    const std::shared_ptr<Texture> corner = Extensions::ToTexture2D(sprite);
    const auto tinted = EditorTools::EditorExtensionMethods::SetColor(*corner, {1, 0, 1, 0.5f});
    EXPECT_EQ(corner->Width(), 1);
    // Still white after SetColor, which therefore has to tint a copy and leave its input alone.
    EXPECT_EQ(corner->Pixels().At(0, 0), kWhite);
    EXPECT_EQ(tinted->Pixels().At(0, 0).ToHex(), "FF00FF80");
}

TEST(KeyValueLists, KeepRepeatedKeysAndKnowEntriesByIdentity) {
    using Entry = KeyValueDictionary::KeyValueEntry;
    KeyValueDictionary list(std::map<std::string, Json>{{"a", 1}});
    const auto second = std::make_shared<Entry>(Entry{"a", "two"});
    // The entry's own key wins over the key passed to Set, so the list now holds "a" twice. Lookup
    // by key finds the first, and the second is reached by its index.
    list.Set("ignored", second);
    EXPECT_EQ(list["a"]->ToString(), "a=1");
    EXPECT_EQ(list[1]->ToString(), "a=two");
    EXPECT_FALSE(list.ContainsKey("ignored"));
    // An equal copy is a different object, so Remove must not take it for the entry in the list.
    EXPECT_FALSE(list.Remove(std::make_shared<Entry>(*second)));
    EXPECT_TRUE(list.Remove(second));
}

TEST(DropdownList, KeepsItsEntriesWhenTheirTypeIsDropped) {
    EditorTools::DropdownList<int> numbers;
    numbers.Add("A", 1);
    numbers.Add("B", 2);
    std::string seen;
    for (const auto& [name, value] : EditorTools::DropdownList<std::any>(numbers)) {
        // The any_cast throws unless the value was stored as exactly an int, so this also checks
        // that the conversion keeps the type inside the std::any.
        seen += name + std::to_string(std::any_cast<int>(value));
    }
    EXPECT_EQ(seen, "A1B2");
}

using ValuesTest = GameTest;

TEST_F(ValuesTest, ArrowsHaveAShaftAndAHeadOfRays) {
    DebugLines::IsShown = true;
    const View view{.Eye = {0, 1, 10}};
    // A line is drawn as a ribbon of four vertices, so line n starts at vertex 4 * n.
    const auto lineCount = [&] { return DebugLines::Ribbons(view).Vertices().size() / 4; };
    const auto tipOf = [&](int line) { return DebugLines::Ribbons(view).Vertices().at(4 * line + 2).Position; };

    GizmosUtil::DrawArrow({0, 0, 0}, {0, 0, 10}, 30, 1, 1, true);
    EXPECT_EQ(lineCount(), 3);
    EXPECT_THAT(tipOf(1), IsNear(Vec3(0.5f, 0, 9), 0.01f));
    EXPECT_THAT(tipOf(2), IsNear(Vec3(-0.5f, 0, 9), 0.01f));

    // The frame clears the first arrow's three lines, which would otherwise be counted with the
    // second's.
    RunFrames(1);
    GizmosUtil::DrawArrow3d({0, 0, 0}, {0, 0, 10}, 30, 1, 1, 4);
    EXPECT_EQ(lineCount(), 4 + 16 + 5);
    // The flag is static and would stay on for the tests that run after this one.
    DebugLines::IsShown = false;
}

TEST_F(ValuesTest, AFlagIsFoundInEitherCaseAndNeverOutsideItsFolder) {
    EXPECT_EQ(CountryFlags::GetFlag("iq")->ResourcePath, "Flags-Shiny-64/IQ");
    EXPECT_EQ(CountryFlags::GetFlag("jo"), CountryFlags::GetFlag("JO"));
    // The last two codes would lead to a real flag's file if they were simply joined to the
    // folder's path.
    for (const char* code : {"", "XX", "_unknown", "../Flags-Shiny-64/JO", "JO.png"}) {
        EXPECT_EQ(CountryFlags::GetFlag(code)->ResourcePath, "Flags-Shiny-64/_unknown") << code;
    }
}

TEST_F(ValuesTest, AMissingSpawnPointIsLoggedAndEmpty) {
    EXPECT_FALSE(PlayerSpawnPoints::SetActiveSpawnPoint(0).CarPoint);
    EXPECT_TRUE(Logged("The scene has no spawn points."));

    Build(R"({"PlayerSpawnPoints": {"SpawnPoints": [{"CarPoint": "Bay"}]}, "children": {"Bay": {}}})");
    PlayerSpawnPoints::SetActiveSpawnPoint(0);
    EXPECT_EQ(PlayerSpawnPoints::ActiveSpawnPoint.CarPoint->Name, "Bay");
    // A bad index empties the active point, so the Bay of the call before must not linger.
    PlayerSpawnPoints::SetActiveSpawnPoint(1);
    EXPECT_FALSE(PlayerSpawnPoints::ActiveSpawnPoint.CarPoint);
    EXPECT_TRUE(Logged("PlayerSpawnPoints::GetSpawnPoint: Index (1) out of range."));
}

TEST_F(ValuesTest, VisibilityIsTestedThroughACameraMadeOnDemand) {
    // The scene has no camera yet, so the first call makes one that looks along +z from near the
    // origin, and the second call reuses it, which the count of one confirms.
    EXPECT_TRUE(ActiveCameraHelper::Instance()->CheckIfVisible(Bounds::Around({0, 0, 10}, Vec3(1))));
    EXPECT_FALSE(ActiveCameraHelper::Instance()->CheckIfVisible(Bounds::Around({0, 0, -10}, Vec3(1))));
    EXPECT_EQ(Scenes::FindAll<Camera>().size(), 1);
}

TEST_F(ValuesTest, NewLimitsReportTheValueTheyMove) {
    Slider& slider = Make<Slider>();
    std::vector<float> reported;
    slider.OnValueChanged.Subscribe(slider, [&](float value) { reported.push_back(value); });
    // The slider's starting value lies within -1 to 1, so nothing is reported. The next limits, 15
    // to 22, push it up to 15, which is the single report.
    Extensions::SetLimits(slider, -1, 1);
    Extensions::SetLimits(slider, SliderLimit{true, 15, 22});
    EXPECT_THAT(reported, testing::ElementsAre(15));
}

TEST_F(ValuesTest, ScrollsToAnItemAndAfterAWait) {
    SceneObject& canvas = Build(R"({"Canvas": {}, "children": {"View": {
        "Frame": {"Size": [200, 200]}, "ScrollView": {"Content": "Content", "Horizontal": true},
        "children": {"Content": {"Frame": {"Size": [1000, 1000]},
                                 "children": {"Item": {"Frame": {"Size": [10, 10], "Position": [300, 50]}}}}}}}})");
    ScrollView& view = *canvas.GetInChildren<ScrollView>();
    // The item sits at x = 300 and should keep 20 units of margin, so the content moves by -(300 -
    // 20) = -280.
    Extensions::ScrollTo(view, &Frame::Of(*canvas.FindBelow("Item")), {20, 99});
    EXPECT_THAT(view.Content->Position(), IsNear(Vec2(-280, 0), 0.01f));

    // The move is spread over two frames: half way after the first and on its target after the
    // second.
    Extensions::SetVerticalPosition(view, 1, 2);
    RunFrames(1);
    EXPECT_NEAR(view.VerticalPosition(), 0.5f, 0.01f);
    RunFrames(1);
    EXPECT_NEAR(view.VerticalPosition(), 1, 0.01f);

    Extensions::SetHorizontalPosition(view, 1, 2);
    // The view goes while its scroll is still under way, and the frames that follow must not touch
    // it.
    canvas.DestroyNow();
    RunFrames(3);
}

}  // namespace
}  // namespace Ovyn::Common
