/*
 * Drives selectors, toggle groups, text inputs, settings panels and link buttons through clicks
 * and simulated fingers, then reads back their text, colours, events and stored settings. Show
 * wraps one JSON description in a canvas and returns the widget inside it, while Record collects
 * an integer event's values in order. Some tests set global settings before building a panel,
 * because the panel is expected to show them when it starts. Frames run between building and
 * checking wherever a widget needs them to start or to lay itself out.
 */
#include "engine/audio/Mixer.h"
#include "engine/core/Utf8.h"
#include "engine/platform/EventJournal.h"
#include "engine/platform/Files.h"
#include "engine/platform/Links.h"
#include "engine/ui/Button.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/common/settings/SoundSettings.h"
#include "game/common/text/StringExtension.h"
#include "game/widgets/controls/ArabicInputs.h"
#include "game/widgets/controls/ButtonToggleGroup.h"
#include "game/widgets/controls/SmallWidgets.h"
#include "game/widgets/controls/UIItemSelector.h"
#include "game/widgets/settings/SettingsControllers.h"
#include "support/Fingers.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

using Common::UI::ButtonToggleGroup;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ControlsTest : public GameTest {
protected:
    /// The widget, alone on a canvas.
    static SceneObject& Show(std::string_view widget) {
        return Build(fmt::format(R"({{"Canvas": {{}}, "children": {{"Widget": {}}}}})", widget)).Child(0);
    }

    // The order and the number of entries both matter to the tests, so a repeated or missing event
    // shows up as a different list.
    void Record(IntValueEvent& event) {
        event.Subscribe(listener, [this](int value) { values.push_back(value); });
    }

    Object listener;
    std::vector<int> values;
};

TEST_F(ControlsTest, ASelectorGoesRoundInBothDirections) {
    auto& selector = *Build(R"({"UIItemSelector": {"ItemsCount": 3, "PreviousBttn": "P", "NextBttn": "N"},
        "children": {"P": {"Button": {}}, "N": {"Button": {}}}})")
                          .Get<UIItemSelector>();
    Record(selector.OnValueChange);
    // With CanBeNull, -1 is one more stop on the round, between the last item and the first. Next
    // from 0 over three items then gives 1, 2, -1, 0, and without it 1, 2, 0, 1.
    const struct {
        bool canBeNull;
        Button* button;
        std::vector<int> round;
    } cases[] = {{true, selector.NextBttn, {1, 2, -1, 0}},
                 {true, selector.PreviousBttn, {-1, 2, 1, 0}},
                 {false, selector.NextBttn, {1, 2, 0, 1}},
                 {false, selector.PreviousBttn, {2, 1, 0, 2}}};
    for (const auto& [canBeNull, button, round] : cases) {
        selector.CanBeNull = canBeNull;
        // This reset must not raise the event. The third case ends on item 1, so going back to 0
        // would otherwise put an extra value at the head of the fourth list.
        selector.SetSelectedItem(0);
        for (int step = 0; step < 4; ++step) button->Click();
        EXPECT_EQ(std::exchange(values, {}), round);
    }
}

TEST_F(ControlsTest, AToggleGroupReportsNothingThenItsDefaultThenEachChange) {
    // DefaultSelected 7 does not exist among two toggles, so the group logs that and selects the
    // first one. Page is tied to A and is visible only while A is the selected toggle.
    SceneObject& root = Build(R"({
        "ButtonToggleGroup": {"Toggles": ["A", "B"], "SelectDefault": true, "DefaultSelected": 7, "ActiveColor": "#FF0000"},
        "children": {"A": {"Button": {}, "Image": {}, "ButtonToggle": {"ConnectedUI": "Page"}},
                     "B": {"Button": {}, "Image": {}, "ButtonToggle": {}}, "Page": {}}})");
    Record(root.Get<ButtonToggleGroup>()->OnValueChanged);
    RunFrames(3);
    EXPECT_TRUE(Logged("[ButtonToggleGroup]: DefaultSelected is out of bounds."));
    EXPECT_TRUE(root.Find("Page")->IsActive());

    root.Find("B")->Get<Button>()->Click();
    // The second click on the toggle that is already selected must add no value.
    root.Find("B")->Get<Button>()->Click();
    // A toggle made outside the group is refused with a log line and leaves the selection as it
    // was.
    root.Get<ButtonToggleGroup>()->UpdateSelected(Make<Common::UI::ButtonToggle>());
    EXPECT_TRUE(Logged("ButtonToggle does not belong to this ToggleGroup!"));
    // First comes -1 for no selection, then 0 for the default, then 1 for the click on B.
    EXPECT_THAT(values, ElementsAre(-1, 0, 1));
    EXPECT_FALSE(root.Find("Page")->IsActive());
    EXPECT_EQ(root.Find("A")->Get<Image>()->Color, kWhite);
    EXPECT_EQ(root.Find("B")->Get<Image>()->Color, (Color{1, 0, 0}));
}

TEST_F(ControlsTest, AnEmptyToggleGroupSelectsNothing) {
    auto& group = *Build(R"({"ButtonToggleGroup": {"SelectDefault": true}})").Get<ButtonToggleGroup>();
    RunFrames(3);
    EXPECT_TRUE(Logged("DefaultSelected is out of bounds."));
    // With no toggle to fall back on, the index stays at -1 instead of becoming 0.
    EXPECT_EQ(group.ActiveIndex, -1);
}

TEST_F(ControlsTest, SmallWidgetsFollowWhatTheyAreOn) {
    // The toggle starts off, which hides Value and shows Version. The null entry in OnObjects has
    // to be passed over without harm.
    SceneObject& widget =
        Show(R"({"Frame": {"Size": [500, 100]}, "GridLayout": {"Spacing": [20, 0]}, "EvenSizeGrid": {},
        "Slider": {}, "SliderValueLabel": {"Label": "Value"},
        "Toggle": {}, "ExtendedToggle": {"OnObjects": ["Value", null], "OffObjects": ["Version"]},
        "children": {"Value": {"Label": {}}, "Version": {"Label": {}, "AppVersionText": {}}}})");
    RunFrames(2);
    // Two children share the width less one gap: (500 - 20) / 2 = 240. The single row takes the
    // full height of 100.
    EXPECT_EQ(widget.Get<GridLayout>()->CellSize, Vec2(240, 100));
    EXPECT_THAT(widget.GetInChildren<Label>()->Text(), testing::MatchesRegex("v[0-9]+\\.[0-9]+\\.[0-9]+"));

    widget.Get<Toggle>()->SetOn(true);
    widget.Get<Slider>()->SetValue(0.25f);
    // The same lookup now finds the other label, because turning the toggle on has shown Value and
    // hidden Version.
    EXPECT_EQ(widget.GetInChildren<Label>()->Text(), "0.25");
    EXPECT_FALSE(widget.Find("Version")->IsActive());
}

TEST_F(ControlsTest, AOneLineTextKeepsHowAPlayersTextBeginsInEitherDirection) {
    SceneObject& widget = Show(R"({"Frame": {"Size": [400, 60]}, "Label": {"FontSize": 30, "RichText": false}})");
    Label& label = *widget.Get<Label>();
    RunFrames(1);
    // Here start is the least that must survive the cut. In the first case it equals the whole
    // text, which marks a text that fits and must stay unchanged.
    const struct {
        std::string written, start;
    } cases[] = {
        {"ok", "ok"},
        {"Who wants to race on the Highway? Room 42 is open", "Who wants"},
        {"مساء الخير يا شباب، من يريد سباقا على الطريق السريع", "مساء الخير"},
    };
    for (const auto& [written, start] : cases) {
        OneLineText::Show(label, written);
        EXPECT_LE(label.PreferredWidth(), 400) << written;
        if (written == start) {
            EXPECT_EQ(label.Text(), written);
            continue;
        }
        const std::u32string letters = Utf8::Decode(label.Text());
        // The letters shown, without the ellipsis, tell how long a prefix of the written text was
        // kept. This holds only while shaping leaves the number of code points unchanged, as it
        // must for the texts used here.
        const size_t kept = std::ranges::count_if(letters, [](char32_t letter) { return letter != U'\u2026'; });
        // The ellipsis is joined on before the text is shaped and ordered, so it takes part in the
        // ordering of right-to-left text.
        EXPECT_EQ(label.Text(),
                  StringExtension::FixPlayerText(Utf8::Encode(Utf8::Decode(written).substr(0, kept)) + "\u2026"))
            << written;
        EXPECT_THAT(label.Text(), HasSubstr(StringExtension::FixPlayerText(start))) << written;
    }

    // A wider label takes more of the text at once.
    widget.Get<Frame>()->SetSize({4000, 60});
    RunFrames(2);
    // Show is not called again. The label gets back words that had been cut, so the full text must
    // have been kept somewhere other than in the label.
    EXPECT_EQ(label.Text(), StringExtension::FixPlayerText(cases[2].written));
}

TEST_F(ControlsTest, AnArabicInputShowsAShapedCopyOrWhenHiddenAMaskedOne) {
    SceneObject& field = Show(R"({"use": "Widgets/Input", "ArabicInputField": {}})");
    const Label& copy = *field.Get<ArabicInputField>()->PlaceHolder;
    field.Get<TextInput>()->SetText("باب");
    RunFrames(1);
    EXPECT_EQ(copy.Text(), StringExtension::FixRtlLetters("باب"));
    EXPECT_GT(copy.Color.a, 0);
    // The input's own label is made fully transparent, so that the player sees the shaped copy and
    // not both texts on top of each other.
    EXPECT_EQ(field.Get<TextInput>()->TextLabel->Color.a, 0);

    // No frame runs after this, so the copy has to be updated by SetText itself. While the field
    // is hidden the Arabic stays unshaped, and the masked word keeps its length of four
    // characters.
    field.SetActive(false);
    field.Get<TextInput>()->SetText("باب shit");
    EXPECT_EQ(copy.Text(), "باب ****");
}

TEST_F(ControlsTest, AMultiLineArabicInputWrapsOnlyTextThatStartsInArabic) {
    SceneObject& field =
        Show(R"({"use": "Widgets/Input", "with": {"lines": "MultiLineSubmit"}, "ArabicInputField": {}})");
    const std::string sentence = "من يبي يهجول معي على الطريق السريع الليلة بعد صلاة العشاء يا شباب ١٠";
    for (const bool startsInArabic : {true, false}) {
        // Both texts are too long for one line, so the leading Latin letter alone decides whether
        // line breaks are put in.
        field.Get<TextInput>()->SetText(startsInArabic ? sentence : "x " + sentence);
        RunFrames(1);
        const std::string& shown = field.Get<ArabicInputField>()->PlaceHolder->Text();
        EXPECT_EQ(shown.find('\n') != std::string::npos, startsInArabic);
        // Wrapped text takes Western digits; text that keeps its single line keeps the digits as typed.
        EXPECT_THAT(shown, HasSubstr(startsInArabic ? "10" : "١٠"));
    }
}

TEST_F(ControlsTest, APinTakesDigitsOfBothKindsUntilItsValidatorGoes) {
    SceneObject& field = Show(R"({"use": "Widgets/Input", "ArabicPinValidator": {}})");
    RunFrames(1);
    Fingers::Tap(field);
    // The letter and the space are dropped, and the Arabic-Indic five is turned into a Western 5,
    // which leaves 15.
    Fingers::Type("1a ٥");
    // The field keeps its focus. Once the validator is gone its filter must be gone too, so the
    // next letter gets through.
    field.Get<ArabicPinValidator>()->RemoveNow();
    Fingers::Type("b");
    EXPECT_EQ(field.Get<TextInput>()->Text(), "15b");
}

TEST_F(ControlsTest, TheControlsPanelShowsAndStoresTheSettings) {
    // Manual is stored before the panel is built, so the panel has something to show and the later
    // tap on AutomaticGear is a real change.
    GameSettings::SetCarTransmission(CarTransmissionType::Manual);
    int changes = 0;
    ControlsSettingsController::OnControlsChange.Subscribe(listener, [&] { ++changes; });
    auto& panel = *Show(R"({"use": "Screens/Settings/Controls"})").Get<ControlsSettingsController>();
    RunFrames(1);
    EXPECT_TRUE(panel.ManualGear->IsOn());
    Fingers::Tap(panel.MPHSpeedUnits->Node());
    EXPECT_EQ(GameSettings::SpeedUnit(), SpeedUnits::MPH);
    // Changing the speed unit is stored but does not raise OnControlsChange. The two taps that
    // follow raise it four times between them.
    EXPECT_EQ(changes, 0);

    Fingers::Tap(panel.AutomaticGear->Node());
    Fingers::Tap(panel.Gyro->Node());
    EXPECT_EQ(GameSettings::CarTransmission(), CarTransmissionType::Automatic);
    EXPECT_EQ(GameSettings::CarInput(), CarInputType::Gyro);
    EXPECT_EQ(changes, 4);
    EXPECT_THAT(Files::ReadText(kEngineAnalytics.File()),
                AllOf(HasSubstr("settings_buttons_bttn"), HasSubstr("settings_gyro_bttn")));
}

TEST_F(ControlsTest, TheSoundPanelShowsAndStoresTheVolumesDespiteAMissingSlider) {
    // The mixer is handed over before a volume is set, and the volume is set before the panel is
    // built, so that the slider can start from it.
    SoundSettings::Initialize(&Mixer::Main());
    SoundSettings::SetMusicVolume(0.25f);
    auto& panel = *Show(R"({"use": "Screens/Settings/Sound", "SoundSettingsController": {"MasterVolumeSlider": null}})")
                       .Get<SoundSettingsController>();
    RunFrames(1);
    EXPECT_TRUE(Logged("MasterVolumeSlider field is empty."));
    EXPECT_NEAR(panel.MusicVolumeSlider->Value(), 0.25f, 1e-5f);
    Fingers::Tap(panel.SFXVolumeSlider->Node());
    // A tap in the middle sets the slider to 0.5, and 20 * log10(0.5) is about -6 decibels.
    EXPECT_NEAR(Mixer::Main().Level("SFX"), -6, 0.1f);
}

TEST_F(ControlsTest, LinkButtonsOpenTheirAddressesAndLogTheirEvents) {
    std::vector<std::string> opened;
    // The replacement opener only notes the address. It returns true, since the string it has just
    // stored is not empty.
    Links::SetOpener([&](const std::string& address) { return !opened.emplace_back(address).empty(); });
    // A social link needs both a button and an address. Youtube has a button without an address
    // and TwitterLink an address without a button, so only Website adds its link to the click.
    SceneObject& button = Build(R"({"Button": {}, "OpenUrlBttn": {"Url": "http://localhost/a"}, "RateUsBttn": {},
        "AnalyticsEventBttn": {"EventName": "about_bttn"},
        "SocialLinks": {"Website": ".", "WebsiteLink": "http://localhost/b", "Youtube": ".", "TwitterLink": "http://localhost/c"}})");
    RunFrames(1);
    button.Get<Button>()->Click();
    // The opener refers to the local list, so it is taken out before that list goes out of scope.
    Links::SetOpener({});
    EXPECT_THAT(opened, ElementsAre("http://localhost/a", "http://localhost/b"));
    EXPECT_THAT(Files::ReadText(kEngineAnalytics.File()), HasSubstr("about_bttn"));
}

}  // namespace
}  // namespace Ovyn
