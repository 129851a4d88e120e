/*
 * Plays short pilot scripts on a small scene and checks what they print. Gauge offers fields,
 * statics and methods for scripts to read, set and call. Play writes the scene and the script,
 * runs them and returns the error output, so an empty string means that the script passed.
 */
#include "pilot/Pilot.h"

#include "support/SceneTest.h"

namespace Ovyn {
namespace {

class Gauge : public Component {
public:
    // Statics outlive the scene, so Play sets both back before each script.
    static inline int Made = 0;
    static inline float Heard = 0;
    float Level = 0;
    std::vector<Ref<Gauge>> Others;

    static void Describe(Description<Gauge>& type) {
        OVYN_FIELDS(type, Level, Others);
        OVYN_STATE(type, Made, Heard);
        type.Method("Complain", &Gauge::Complain);
        type.Method("Hear", &Gauge::Hear);
    }

    void Complain(const std::string& text) { Log::Error("{}", text); }
    void Hear(float value) { Heard = value; }
    void OnCreate() override { ++Made; }
    // Level grows by one each second, which gives the `until` commands something to wait for.
    void OnFrame() override { Level += Time::Delta(); }
};

class PilotTest : public SteppedTest {
protected:
    /// What the pilot printed about its failure; empty when the script passed.
    std::string Play(const std::string& lines) {
        // The type must be known before a scene that names Gauge is loaded.
        RegisterTypes<Gauge>();
        Gauge::Made = 0;
        Gauge::Heard = 0;
        // Fuel points at Oil and Off, and Off starts inactive. The slider reports its value to
        // Hear on Oil.
        AddContent("scenes/Panel.json", R"({"children": {"Panel": {"children": {
            "Fuel": {"position": [1, 2, 3], "Gauge": {"Others": ["Oil", "Off"]}},
            "Off": {"active": false, "Gauge": {}},
            "Oil": {"Gauge": {"Level": 50}},
            "Volume": {"Slider": {"MaxValue": 10, "Fill": "Fill",
                                  "OnValueChanged": [{"Target": "../Oil:Gauge", "Method": "Hear"}]},
                       "children": {"Fill": {"Image": {}}}}}}}})");
        testing::internal::CaptureStderr();
        const bool passed = RunPilot({}, folder.Write("test.pilot", "scene Panel\n" + lines));
        const std::string printed = testing::internal::GetCapturedStderr();
        // The result and the printed text must agree: a failure always says something, a pass
        // nothing.
        EXPECT_EQ(passed, printed.empty());
        return printed;
    }
};

TEST_F(PilotTest, ReachesMembersStaticsInstancesAndPaths) {
    folder.Write("more.pilot", "expect Gauge.Others.Count == 2");
    // Others[0] and Gauge[1] are both Oil: set to -1, its level passes 0 after one second, inside
    // the limit of 1.1. Waking Off raises Made from 2 to 3. A # within quotes does not begin a
    // comment, and the allowed text need only be part of the logged error.
    EXPECT_EQ(Play(R"(
        expect Gauge.Made == 2  # the inactive one was never created
        expect Gauge[1].Level >= 50
        expect Gauge[2].Level == null
        expect Gauge.Others[1].Visible == false
        expect "/Panel/Fuel".Position == {"x": 1, "y": 2, "z": 3}
        expect "/Panel/Fuel".Gauge.Position.y == 2
        expect Gauge.Others contains "Gauge on /Panel/Oil"
        set Gauge.Others[0].Level -1
        until Gauge[1].Level > 0 within 1.1
        call "/Panel/Off".SetActive true
        expect Gauge.Made == 3
        allow "a # b"
        call Gauge.Complain "a # b c"
        include more.pilot)"),
              "");
}

TEST_F(PilotTest, SetsASliderAsAFingerWould) {
    // The maximum is 10, so 12 is cut to 10, the fill is complete, and the event carries 10 to
    // Hear.
    EXPECT_EQ(Play(R"(
        set "/Panel/Volume".Slider.Value 12
        expect "/Panel/Volume".Slider.Value == 10
        expect "/Panel/Volume/Fill".Image.FillAmount == 1
        expect Gauge.Heard == 10)"),
              "");
}

TEST_F(PilotTest, AFailureSaysWhichLineAndWhatWasFound) {
    // Gauge without an index is the first one, Fuel, whose level starts at 0. After one second it
    // has only just passed 1, so the wait for 2 fails.
    const std::pair<const char*, const char*> cases[] = {
        {"expect Gauge.Made < 2", "test.pilot:2: expect Gauge.Made < 2\n  found 2"},
        {"until Gauge.Level > 2 within 1", "found 1.01"},
        {"expect Gauge[7].Level > 0", "found null"},
        {"print Gauge.Levle", "has no member Levle"},
        {"print Guage.Level", "no class Guage"},
        {"call Gauge.Complain \"overheated\"", "logged an error: overheated"},
        {"wait 1 2", "one word too many"},
        {"jump", "no command jump"},
    };
    for (const auto& [line, message] : cases) EXPECT_THAT(Play(line), testing::HasSubstr(message));
}

}  // namespace
}  // namespace Ovyn
