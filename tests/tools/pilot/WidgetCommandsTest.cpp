/*
 * Tries the pilot's widget commands on small canvases: holding, dragging, tapping and typing, and
 * the tree command's complaints about labels. Each test gives Play its widgets and script lines;
 * Play wraps the widgets in one Form canvas and returns the error output, which is empty on
 * success.
 */
#include "pilot/Pilot.h"
#include "support/SceneTest.h"

namespace Ovyn {
namespace {

using testing::HasSubstr;

class WidgetCommandsTest : public SteppedTest {
protected:
    /// Plays the lines on a canvas with those children, and answers what the pilot printed about a failure.
    std::string Play(const std::string& children, const std::string& lines) {
        // The children are pasted in as they are, so they must be JSON members without braces
        // around them.
        AddContent("scenes/Form.json", R"({"children": {"Form": {"Canvas": {}, "children": {)" + children + "}}}}");
        testing::internal::CaptureStderr();
        RunPilot({}, folder.Write("test.pilot", "scene Form\n" + lines));
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(WidgetCommandsTest, HoldsDragsAndTypes) {
    const std::string widgets = R"(
        "Gas": {"Frame": {"Anchor": "Right", "Size": 200}, "TouchButton": {}},
        "Left": {"Frame": {"Anchor": "Left", "Size": 200}, "TouchButton": {}},
        "Level": {"Frame": {"Anchor": "Top", "Size": [600, 90]}, "Slider": {}},
        "Name": {"use": "Widgets/Input"})";
    // A press holds until its own release, so letting go of Gas leaves Left held. Backspace takes
    // away the 1 that was typed last.
    EXPECT_EQ(Play(widgets, R"(
        press "Gas"
        press "Left"
        release "Gas"
        expect "Gas".IsHeld == false
        expect "Left".IsHeld == true
        drag "Level" 100 0 0.2
        expect "Level".Value == 0.75
        tap "Name"
        type "فهد1"
        key Backspace
        expect "Name".Text == "فهد")"),
              "");
}

TEST_F(WidgetCommandsTest, ATapFailsWhereAPlayerCouldNotMakeIt) {
    // Lid comes after Go and so lies on top of it. A widget faded to nothing counts as off the
    // screen, just like one placed 3000 units aside.
    const std::pair<const char*, const char*> cases[] = {
        {R"("Go": {"Button": {}}, "Lid": {"Image": {}})", "covered by /Form/Lid"},
        {R"("Go": {"Button": {"Interactable": false}})", "not usable"},
        {R"("Go": {"Button": {}, "Frame": {"Position": [3000, 0]}})", "not on the screen"},
        {R"("Go": {"Button": {}, "Group": {"Alpha": 0}})", "not on the screen"},
    };
    for (const auto& [widgets, complaint] : cases) EXPECT_THAT(Play(widgets, R"(tap "Go")"), HasSubstr(complaint));
}

TEST_F(WidgetCommandsTest, TheTreeFailsOverAFaultyLabel) {
    // One label for each complaint: a character the font lacks, a text too long for 200 by 50, a
    // placeholder left in, and Arabic letters that are not joined.
    const std::pair<const char*, const char*> cases[] = {
        {"車", "lacks U+8ECA"},
        {"Far too long for so small a label", "spills out"},
        {"Lap {0}", "unfilled placeholder"},
        {"سيارة", "is not shaped"},
    };
    for (const auto& [text, complaint] : cases) {
        // Doubled braces come out as single ones. The text is passed as an argument, so the {0} in
        // it reaches the label unchanged.
        const auto label =
            fmt::format(R"("Note": {{"Frame": {{"Size": [200, 50]}}, "Label": {{"Text": "{}"}}}})", text);
        EXPECT_THAT(Play(label, "tree"), HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace Ovyn
