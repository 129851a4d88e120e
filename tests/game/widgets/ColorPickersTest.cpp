/*
 * Converts colours between RGB and HSV and drives the picker widgets built from JSON, reading back
 * handles, labels, texture pixels and reported colours. Show builds a picker, lets it settle, then
 * gathers what OnValueChanged sends into reports as hex, so a test can tell a silent change from a
 * reported one. Picker and At read root, so Show has to come first.
 */
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "game/widgets/colors/ColorWheelControl.h"
#include "game/widgets/colors/HsvColor.h"
#include "game/widgets/colors/PickerWidgets.h"
#include "support/Fingers.h"
#include "support/GameTest.h"

namespace Ovyn::External::ColorPickers {
namespace {

using namespace Fingers;
using testing::ElementsAre;

TEST(HsvColor, ConvertsBothWays) {
    // For the last case the largest channel is 0.8 and the smallest 0.2, so saturation is 0.6 /
    // 0.8 = 0.75. Blue leads, which gives a hue of 60 * (4 + (0.2 - 0.4) / 0.6) = 220. Grey has no
    // hue of its own and is expected to give 0.
    const struct {
        Color color;
        double hue, saturation, value;
    } cases[] = {
        {{1, 0, 0}, 0, 1, 1},   {{0, 1, 0}, 120, 1, 1},          {{0, 0, 1}, 240, 1, 1},
        {{1, 0, 1}, 300, 1, 1}, {{0.2f, 0.2f, 0.2f}, 0, 0, 0.2}, {{0.2f, 0.4f, 0.8f}, 220, 0.75, 0.8},
    };
    for (const auto& [color, hue, saturation, value] : cases) {
        const HsvColor hsv = HsvColorUtil::ConvertRgbToHsv(color);
        EXPECT_THAT(Vec3(hsv.H, hsv.S, hsv.V), IsNear(Vec3(hue, saturation, value), 1e-3f)) << color.ToHex();
        // Comparing hex rounds each channel to 8 bits, so small floating-point errors on the way
        // back do not count.
        EXPECT_EQ(HsvColorUtil::ConvertHsvToRgb(hue, saturation, value, 1).ToHex(), color.ToHex());
    }
}

class ColorPickerTest : public GameTest {
protected:
    void Show(std::string_view picker) {
        root = Build(fmt::format(R"({{"Canvas": {{}}, "children": {{"Picker": {}}}}})", picker));
        // Reports sent during these two frames are missed, because the subscription follows them.
        RunFrames(2);
        Picker().OnValueChanged.Subscribe(*root, [this](Color color) { reports.push_back(color.ToHex()); });
    }

    void ShowHsv() { Show(R"({"use": "Widgets/HsvPicker", "children": {"Code": {"active": true}}})"); }
    ColorPicker& Picker() const { return *root->GetInChildren<ColorPicker>(); }
    SceneObject& At(std::string_view name) const { return *Ref(root->FindBelow(name)); }

    Ref<SceneObject> root;
    std::vector<std::string> reports;
};

TEST_F(ColorPickerTest, TheWheelPlacesItsHandlesInSilence) {
    Show(R"({"use": "Widgets/ColorWheel", "Frame": {"Size": 400}})");
    const auto handle = [&](std::string_view name) { return Frame::Of(At(name)).Position(); };
    Picker().SetColor({1, 0, 0});
    // Hue 0 sits at the top of the ring, 170 units from the centre of a 400 unit wheel. Full
    // saturation and value put the inner handle at the corner (100, 100).
    EXPECT_THAT(handle("Selector_Out"), IsNear(Vec2(0, 170), 0.01f));
    EXPECT_THAT(handle("Selector_In"), IsNear(Vec2(100, 100), 0.01f));
    Picker().SetColor({0.5f, 0.5f, 0.5f});
    // Saturation 0 is the left edge, x = -100, and value 0.5 is halfway up, y = 0.
    EXPECT_THAT(handle("Selector_In"), IsNear(Vec2(-100, 0), 0.01f));
    EXPECT_THAT(reports, ElementsAre());
}

TEST_F(ColorPickerTest, TheWheelReportsEachNewColourOnce) {
    Show(R"({"use": "Widgets/ColorWheel"})");
    const Rect wheel = Frame::Of(At("Picker")).ScreenRect();
    // This direction lies 120 degrees clockwise from the top, the hue of green, and 0.42 of the
    // width reaches the ring.
    const Vec2 green = wheel.Center() + Vec2(0.866f, -0.5f) * wheel.width * 0.42f;
    for (int part = 0; part < 2; ++part) {
        // SetColor reports nothing on the wheel, so going back to red makes green a new colour in
        // the second pass without adding an entry.
        Picker().SetColor({1, 0, 0});
        Slide(green, Vec2(0));
        Lift();
    }
    EXPECT_THAT(reports, ElementsAre("00FF00FF", "00FF00FF"));

    // The finger starts in the inner square and ends far below it, so value is held at 0 and the
    // colour is black. The mouse move after the lift must not go on dragging.
    Slide(wheel.Center(), {0, -wheel.height}, 1);
    Lift();
    InputFeed::MouseMove(wheel.Max());
    RunFrames(2);
    EXPECT_EQ(reports.back(), "000000FF");
}

TEST_F(ColorPickerTest, TheSatellitesFollowThePickerWithoutAnsweringBack) {
    ShowHsv();
    Picker().SetColor({0, 0, 1});
    Picker().SetColor({0, 0, 1});
    // Unlike the wheel, this picker reports SetColor, but the second, equal colour adds nothing.
    // An answer from a satellite would show up here as a further entry.
    EXPECT_THAT(reports, ElementsAre("0000FFFF"));
    // The slider runs from 0 to 1 over the full circle, so blue is 240 / 360.
    EXPECT_NEAR(At("Hue").Get<Slider>()->Value(), 2.0f / 3, 1e-4f);
    EXPECT_EQ(At("Hex").Get<TextInput>()->Text(), "#0000FF");
    EXPECT_EQ(At("Degrees").Get<Label>()->Text(), "H 240");

    At("Degrees").Get<ColorLabel>()->Precision = 2;
    Tap(At("Hue"));
    EXPECT_EQ(At("Degrees").Get<Label>()->Text(), "H 180.00");
    Tap(At("Box"));
    // The middle of the box is saturation 0.5 and value 0.5. With hue 180 that gives (0.25, 0.5,
    // 0.5), which is 40, 80, 80 in hex.
    EXPECT_EQ(reports.back(), "408080FF");
}

// In Arabic a channel's slider runs from the right, and so does the picture of the channel under it.
TEST_F(ColorPickerTest, AChannelsPictureRunsTheWayItsSliderDoes) {
    ShowHsv();
    SetActive(&At("Opacity"), true);
    const auto leftmostAlpha = [this] {
        RunFrames(1);
        const Image& track = *At("Opacity").GetInChildren<ColorSliderImage>()->Node().Get<Image>();
        return track.Sprite->Texture->Pixels().At(0, 0).a;
    };
    // The direction is shared by the whole interface, so the test puts back what it found. The
    // EXPECT checks between do not return early, so the last line is reached even when one fails.
    const bool rightToLeft = Interface::IsRightToLeft();
    Interface::SetRightToLeft(false);
    EXPECT_NEAR(leftmostAlpha(), 0, 0.01f);
    Interface::SetRightToLeft(true);
    EXPECT_NEAR(leftmostAlpha(), 1, 0.01f);
    Interface::SetRightToLeft(rightToLeft);
}

TEST_F(ColorPickerTest, TheHexFieldTakesOnlyColours) {
    ShowHsv();
    // Three digits are doubled, so 0F8 becomes 00FF88 with full alpha, and eight digits carry
    // their own alpha. Two digits match no form: they are logged and not reported.
    for (const char* text : {"0F8", "#00FF0080", "#12"}) At("Hex").Get<TextInput>()->OnEndEdit.Raise(text);
    EXPECT_THAT(reports, ElementsAre("00FF88FF", "00FF0080"));
    EXPECT_TRUE(Logged("hex value is in the wrong format"));
}

TEST_F(ColorPickerTest, APresetKeepsAColour) {
    ShowHsv();
    Picker().SetColor({0, 1, 0});
    Tap(At("Keep"));
    // Black comes between, so that green as the last report can come only from the tap on the
    // preset.
    Picker().SetColor(kBlack);
    Tap(At("Own-1"));
    EXPECT_EQ(reports.back(), "00FF00FF");
}

TEST_F(ColorPickerTest, ASatelliteWithoutAPickerSaysSo) {
    const SceneObject& label = Build(R"({"Label": {}, "ColorLabel": {}})");
    EXPECT_TRUE(Logged("HsvColorPicker reference is missing."));
    EXPECT_EQ(label.Get<Label>()->Text(), "R: -");
}

}  // namespace
}  // namespace Ovyn::External::ColorPickers
