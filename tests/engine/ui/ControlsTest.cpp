/*
 * Works the controls as a player would, with simulated fingers and keys, and checks their values,
 * events and appearance. Show builds a canvas from JSON and runs a frame, so the controls have
 * their places before a finger aims at them. Handlers then record clicks or reported values,
 * mostly for as long as the canvas lives. TextInputTest adds a shared input field that is already
 * being edited when a test starts.
 */
#include "engine/core/Utf8.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchControls.h"

namespace Ovyn {
namespace {

using namespace Fingers;
using testing::ElementsAre;
using ControlsTest = InterfaceTest;

TEST_F(ControlsTest, AButtonClicksOnlyWhenItCanBeReachedAndIsLetGoOver) {
    Show(R"("Group": {"Group": {}, "children": {"Button": {"Frame": {"Size": [200, 100]}, "Button": {}}}},
            "Cover": {"active": false, "Image": {}})");
    int clicks = 0;
    Get<Button>("Button").OnClick.Subscribe(*canvas, [&] { ++clicks; });
    // Starts from zero each time and asks for exactly one click, so a doubled click fails as well.
    const auto tapClicks = [&] {
        clicks = 0;
        Tap(At("Button"));
        return clicks == 1;
    };

    // The button reaches 100 to either side of its centre, so the finger is lifted well outside
    // it.
    Slide(CenterOf(At("Button")), {300, 0});
    Lift();
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(tapClicks());

    // The cover comes later among the siblings and fills the canvas, so it lies over the button.
    // It catches the tap until its own group lets pointers through.
    At("Cover").SetActive(true);
    EXPECT_FALSE(tapClicks());
    At("Cover").Add<Group>().BlocksPointer = false;
    EXPECT_TRUE(tapClicks());
    Get<Group>("Group").Interactable = false;
    EXPECT_FALSE(tapClicks());
}

TEST_F(ControlsTest, AButtonMayDestroyItselfInItsClick) {
    Show(R"("Button": {"Button": {}})");
    // The handler removes the very object whose event is being raised.
    Get<Button>("Button").OnClick.Subscribe(*canvas, [&] { At("Button").DestroyNow(); });
    Tap(At("Button"));
    EXPECT_EQ(canvas->ChildCount(), 0);
}

TEST_F(ControlsTest, AToggleGroupKeepsExactlyOneOn) {
    Show(R"("Row": {"ToggleGroup": {}, "RowLayout": {}, "children": {
        "A": {"Frame": {"Grow": 1}, "Toggle": {"Group": "..", "IsOn": true}},
        "B": {"Frame": {"Grow": 1}, "Toggle": {"Group": ".."}}}})");
    std::vector<bool> reports;
    Get<Toggle>("A").OnValueChanged.Subscribe(*canvas, [&](bool on) { reports.push_back(on); });
    Tap(At("B"));
    // A second tap on the toggle that is on must not switch it off, as the group would then have
    // none. A therefore reports a single change.
    Tap(At("B"));
    EXPECT_TRUE(Get<Toggle>("B").IsOn());
    EXPECT_THAT(reports, ElementsAre(false));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndReportsChangesOnly) {
    Show(R"("Slider": {"Frame": {"Size": [400, 80]}, "Slider": {"MaxValue": 4, "WholeNumbers": true}})");
    std::vector<float> reports;
    Get<Slider>("Slider").OnValueChanged.Subscribe(*canvas, [&](float value) { reports.push_back(value); });
    Slide(CenterOf(At("Slider")), {600, 0}, 30);
    // The press at the centre gives 2. The drag runs far beyond the end of the track, where the
    // value stays at 4 and isn't reported again.
    EXPECT_THAT(reports, ElementsAre(2, 3, 4));
}

TEST_F(ControlsTest, AMirroredSliderRunsFromTheRightInArabicAndAPlainOneDoesNot) {
    Show(R"("Slider": {"Frame": {"Size": [400, 80]}, "Slider": {"MaxValue": 4, "WholeNumbers": true, "Mirror": true,
                "Fill": "Fill", "Handle": "Handle"},
                "children": {"Fill": {"Image": {}}, "Handle": {"Frame": {"Size": [20, 20]}, "Image": {}}}},
            "Hue": {"Frame": {"Size": [400, 80], "Position": [0, -200]}, "Slider": {"MaxValue": 4, "Mirror": false}})");
    auto& slider = Get<Slider>("Slider");
    const Rect track = RectOf("Slider");
    Interface::SetRightToLeft(true);
    RunFrames(1);
    EXPECT_EQ(Get<Image>("Fill").Fill, FillMethod::FromRight);
    EXPECT_NEAR(CenterOf(At("Handle")).x, track.Max().x, 1) << "the least value lies on the right";

    std::vector<float> reports;
    slider.OnValueChanged.Subscribe(*canvas, [&](float value) { reports.push_back(value); });
    // Begins at the right end, where the slider already has its least value, so the press itself
    // reports nothing.
    Slide({track.Max().x - 1, track.Center().y}, {-600, 0}, 30);
    Lift();
    EXPECT_THAT(reports, ElementsAre(1, 2, 3, 4)) << "a finger dragged leftwards raises it";
    EXPECT_NEAR(CenterOf(At("Handle")).x, track.Min().x, 1);

    Press({RectOf("Hue").Max().x - 1, RectOf("Hue").Center().y});
    Lift();
    EXPECT_NEAR(Get<Slider>("Hue").Value(), 4, 0.01f) << "one that must not mirror keeps its least on the left";

    // The value is still 4 from the drag, so the change of direction alone has to carry the handle
    // across.
    Interface::SetRightToLeft(false);
    RunFrames(1);
    EXPECT_EQ(Get<Image>("Fill").Fill, FillMethod::FromLeft);
    EXPECT_NEAR(CenterOf(At("Handle")).x, track.Max().x, 1) << "the full slider follows a change of language";
}

TEST_F(ControlsTest, ADropdownOpensPicksAndCloses) {
    Show(R"("Box": {
        "Frame": {"Size": [300, 80]}, "Label": {},
        "Dropdown": {"Options": ["Low", "High"], "Caption": ".", "List": "List", "Item": "Item"},
        "children": {"List": {"active": false, "Frame": {"Position": [0, -100]}, "ColumnLayout": {},
            "children": {"Item": {"active": false, "Frame": {"Size": [0, 80]}, "Button": {}, "Label": {}}}}}})");
    Tap(At("Box"));
    // Options count from 0, so this is the copy of Item made for "High". The caption is the Label
    // on Box itself.
    Tap(At("Option-1"));
    EXPECT_EQ(Get<Label>("Box").Text(), "High");
    EXPECT_FALSE(At("List").IsActive());

    Tap(At("Box"));
    // A press outside the open list closes it without picking anything.
    Press({5, 5});
    EXPECT_FALSE(At("List").IsActive());
}

TEST_F(ControlsTest, TwoFingersHoldTwoTouchButtons) {
    Show(R"("Gas": {"Frame": {"Anchor": "Right", "Size": [200, 200]}, "TouchButton": {"Name": "Gas"}},
            "Left": {"Frame": {"Anchor": "Left", "Size": [200, 200]}, "TouchButton": {"Name": "Left"}})");
    Press(CenterOf(At("Gas")), 1);
    EXPECT_TRUE(TouchControls::WasPressed("Gas"));
    Press(CenterOf(At("Left")), 2);
    // WasPressed has lapsed by the time the second finger is down, while IsHeld lasts as long as
    // the finger does.
    EXPECT_FALSE(TouchControls::WasPressed("Gas"));
    EXPECT_TRUE(TouchControls::IsHeld("Gas") && TouchControls::IsHeld("Left"));

    Lift(1);
    EXPECT_FALSE(TouchControls::IsHeld("Gas"));
    EXPECT_TRUE(TouchControls::IsHeld("Left"));
    // Deactivation lets go of the button. The second finger has not been lifted, yet reactivation
    // does not count it as holding again.
    At("Left").SetActive(false);
    At("Left").SetActive(true);
    EXPECT_FALSE(TouchControls::IsHeld("Left"));
}

TEST_F(ControlsTest, APadGivesMovementAndAJoystickDeflection) {
    Show(R"("Pad": {"TouchPad": {"AxisX": "Pad", "Sensitivity": 0.5}},
            "Stick": {"Frame": {"Size": [200, 200]}, "TouchJoystick": {"AxisY": "Stick"}})");
    Slide({100, 100}, {100, 0});
    EXPECT_FLOAT_EQ(TouchControls::Axis("Pad"), 5);
    // A frame without movement brings the pad back to 0, as it reports motion and not position.
    RunFrames(1);
    EXPECT_EQ(TouchControls::Axis("Pad"), 0);

    // The finger goes 400 down on a stick 200 across, so the deflection is held at its limit of
    // -1.
    Slide(CenterOf(At("Stick")), {0, -400});
    EXPECT_FLOAT_EQ(TouchControls::Axis("Stick"), -1);
    Lift();
    EXPECT_EQ(TouchControls::Axis("Stick"), 0);
    EXPECT_FALSE(TouchControls::HasAxis("Other"));
}

TEST_F(ControlsTest, AnEmptyInputShowsItsCaretWhereItsCentredHintBeginsAndNotAcrossIt) {
    const struct {
        bool rightToLeft;
        const char* hint;
    } cases[] = {{false, "PIN"}, {true, "الرمز"}};
    for (const auto [rightToLeft, hint] : cases) {
        Interface::SetRightToLeft(rightToLeft);
        Show(fmt::format(R"("Input": {{"Frame": {{"Size": [400, 80]}},
            "TextInput": {{"TextLabel": "Text", "Placeholder": "Hint"}},
            "children": {{"Hint": {{"Label": {{"Text": "{}", "Alignment": "Center", "RightToLeft": true}}}},
                          "Text": {{"Label": {{"Alignment": "Center", "RightToLeft": true}}}}}}}})",
                         hint));
        Tap(At("Input"));
        RunFrames(1);
        const Label& shown = Get<Label>("Hint");
        // While the input is empty, the caret belongs to the hint's label and the text's label has
        // no marks at all. Both optionals are checked here because they are dereferenced below.
        if (!shown.Marks || !shown.Marks->Caret) FAIL() << hint;
        EXPECT_FALSE(Get<Label>("Text").Marks) << hint;
        // The caret sits at the hint's left end in English and at its right end in Arabic.
        const TextLayout& layout = shown.Typeset();
        const float caret = layout.CaretPosition(*shown.Marks->Caret).x;
        // Which end index 0 lies at depends on the direction of the text, so the left and right
        // ends are found by comparing both.
        const float ends[] = {layout.CaretPosition(0).x, layout.CaretPosition(Utf8::Length(hint)).x};
        EXPECT_EQ(caret, rightToLeft ? std::ranges::max(ends) : std::ranges::min(ends)) << hint;

        Type("1");
        // The first character hides the hint and hands the caret to the text's label, behind that
        // character.
        RunFrames(1);
        EXPECT_FALSE(At("Hint").IsActiveSelf()) << hint;
        const auto& typed = Get<Label>("Text").Marks;
        if (!typed) FAIL() << hint;
        EXPECT_EQ(typed->Caret, 1) << hint;
        // Clears the screen for the next case, whose canvas would otherwise share it with this
        // one.
        canvas->DestroyNow();
    }
}

class TextInputTest : public InterfaceTest {
protected:
    TextInputTest() {
        Show(R"("Input": {"Frame": {"Size": [400, 80]}, "Label": {"RightToLeft": true},
                          "TextInput": {"TextLabel": ".", "CharacterLimit": 5}})");
        input = Get<TextInput>("Input");
        // Bound to an object of the fixture, since the canvas would keep the handler alive until
        // the world ends.
        input->OnEndEdit.Subscribe(lifetime, [this](const std::string& text) { finished.push_back(text); });
        Tap(At("Input"));
    }

    Ref<TextInput> input;
    std::vector<std::string> finished;
    Object lifetime;  // ends before the world does, which ends the edit once more
};

TEST_F(TextInputTest, EditsAndLimitsByCharacters) {
    Type("سيارات");
    // The limit counts characters, not bytes: five of the six letters stay, although each takes
    // two bytes in UTF-8.
    EXPECT_EQ(input->Text(), "سيارا");
    Strike({Key::Backspace});
    Strike({Key::Home});
    Strike({Key::Delete});
    Type("ز");
    // Backspace took the last letter and Delete the first, so the new one is put in front of the
    // three that remain.
    EXPECT_EQ(input->Text(), "زيار");
}

TEST_F(TextInputTest, CutsAndPastesThroughTheValidator) {
    Type("ab");
    Strike({Key::LeftControl, Key::A});
    Strike({Key::LeftControl, Key::X});
    EXPECT_EQ(input->Text(), "");
    EXPECT_EQ(Clipboard::Text(), "ab");

    // The result takes the place of the typed character, and 0 refuses it. Pasting "1x\n2" thus
    // turns 1 into 2 and 2 into 3, drops the x, and the line break doesn't get through either.
    input->OnValidateInput = [](const std::string&, int, char32_t typed) { return typed == U'x' ? 0 : typed + 1; };
    Clipboard::SetText("1x\n2");
    Strike({Key::LeftControl, Key::V});
    EXPECT_EQ(input->Text(), "23");
}

// U+202E would show "King" as "gniK", and no font of the game has the crown or the fire.
TEST_F(TextInputTest, KeepsOnlyWhatTheFontsDrawAndNoDirectionControls) {
    // Zero lifts the limit of five; the expected text has seven characters, counting the combining
    // mark.
    input->CharacterLimit = 0;
    Type("\u202EK\U0001F451i\u200Fn\u2066g\U0001F525 \u0645\u0651\u2069\u061C\u200E\u202A\u202C");
    EXPECT_EQ(input->Text(), "King \u0645\u0651");
}

TEST_F(TextInputTest, EndsTheEditOnReturnOnAPressElsewhereAndWhenHidden) {
    Type("a");
    Strike({Key::Return});
    // Return has ended the edit, so these letters go nowhere. The next tap takes up the old text,
    // and "b" is added to "a".
    Type("lost");
    Tap(At("Input"));
    Type("b");
    Press({5, 5});
    Tap(At("Input"));
    Type("c");
    At("Input").SetActive(false);
    EXPECT_THAT(finished, ElementsAre("a", "ab", "abc"));
    EXPECT_FALSE(Input::IsTyping());
}

}  // namespace
}  // namespace Ovyn
