/*
 * Builds tiny scenes around single on-screen controls, plays finger gestures on them and reads the
 * resulting input values back from the component. Widget puts the control on a canvas and lets a
 * frame pass, after which a test presses, slides or lifts and, where the control changes over
 * time, runs more frames before it looks. The last two tests leave the canvas aside and compare
 * the findings of the car check-up with a car or a scene tree whose faults are known.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/vehicle/controls/DrivingControls.h"
#include "game/vehicle/controls/SettingsWidgets.h"
#include "game/vehicle/controls/TolvexCarInfoLabel.h"
#include "game/vehicle/settings/TolvexCarSettings.h"
#include "game/vehicle/tools/TolvexCarChangableWheels.h"
#include "game/vehicle/tools/TolvexCarCheckUp.h"
#include "support/Fingers.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

class Controls : public GameTest {
protected:
    /// A square of 200 units in the middle of the screen, with these components.
    template <class T>
    static T& Widget(std::string_view members) {
        // The doubled braces are fmt escapes for single ones. The members land after a comma, so
        // the argument must be a non-empty list of JSON members without outer braces. The "}}" on
        // the next line is outside fmt and closes both "children" and the root.
        const std::string widget = fmt::format(R"({{"Frame": {{"Size": [200, 200]}}, {}}})", members);
        T& component = *Build(R"({"Canvas": {}, "children": {"Widget": )" + widget + "}}").GetInChildren<T>();
        RunFrames(1);
        return component;
    }
};

TEST_F(Controls, APedalRisesWhileHeldAndIsDeadWhenNotInteractable) {
    auto& pedal = Widget<TolvexCarUIController>(R"("Image": {}, "Button": {}, "TolvexCarUIController": {})");
    Fingers::Press(Fingers::CenterOf(pedal.Node()));
    RunFrames(2);
    // The pedal climbs instead of jumping: two frames bring it halfway. A second later the value
    // is compared exactly, so the climb has to stop at 1 and not overshoot.
    EXPECT_NEAR(pedal.input, 0.5f, 1e-4f);
    RunFor(1);
    EXPECT_EQ(pedal.input, 1);
    // The finger is still down here, so the zero comes from the button's state and not from a
    // release.
    pedal.Node().Get<Button>()->SetInteractable(false);
    RunFrames(1);
    EXPECT_EQ(pedal.input, 0);
}

TEST_F(Controls, TheJoystickStaysInsideItsCircleAndCentresOnRelease) {
    auto& stick = Widget<TolvexCarUIJoystick>(R"("Image": {},
        "TolvexCarUIJoystick": {"backgroundSprite": ".", "handleSprite": "Handle"},
        "children": {"Handle": {"Frame": {"Size": [20, 20]}}})");
    const Rect area = Frame::Of(stick).ScreenRect();
    const struct {
        // The slide is a share of the widget's width on screen. A quarter of 200 units is 50, half
        // of the circle's radius of 100, hence 0.5. One and a half widths is 300 units, far
        // outside, so the value stops at 1 and the handle at 100.
        float widths, value;
    } cases[] = {{0.25f, 0.5f}, {1.5f, 1}};
    for (const auto [widths, value] : cases) {
        Fingers::Slide(area.Center(), {widths * area.width, 0});
        EXPECT_NEAR(stick.inputHorizontal(), value, 1e-3f);
        EXPECT_NEAR(stick.handleSprite->Position().x, 100 * value, 0.1f);
        Fingers::Lift();
        EXPECT_EQ(stick.inputHorizontal(), 0);
    }
}

TEST_F(Controls, TheSteeringWheelTurnsWithADragAndSpringsBackAlsoAfterATap) {
    // Chosen before the widget is built, because Widget already runs the first frame.
    TolvexCarSettings::Instance().mobileController = TolvexCarSettings::MobileController::SteeringWheel;
    auto& wheel = Widget<TolvexCarUISteeringWheelController>(
        R"("Image": {}, "Group": {}, "PointerEvents": {}, "TolvexCarUISteeringWheelController": {})");
    // The finger starts at (0, 40) from the centre and ends at (40, 0), which is a quarter turn
    // around the hub.
    Fingers::Slide(Fingers::CenterOf(wheel.Node()) + Vec2(0, 40), {40, -40});
    EXPECT_FLOAT_EQ(wheel.input, 0.33f);
    Fingers::Lift();
    RunFor(0.1f);
    EXPECT_EQ(wheel.input, 0);
    // A tap presses and releases without a drag between, and must not leave the wheel held.
    Fingers::Tap(wheel.Node());
    EXPECT_FALSE(wheel.IsPressed());
}

TEST_F(Controls, TheInfoLabelShowsEachTextForItsTime) {
    TolvexCarInfoLabel::Instance()->ShowInfo("A label that the accessor made has no text.");
    auto& info = Widget<TolvexCarInfoLabel>(R"("Label": {}, "TolvexCarInfoLabel": {})");
    const Label& label = *info.Node().Get<Label>();
    const auto showsFor = [&] {
        // The clock starts before the first frame, which gives the label a chance to switch on.
        // Without that frame the wait could end at once on a label that is still disabled.
        const float start = Time::Now();
        RunFrames(1);
        RunUntil([&] { return !label.IsEnabled(); });
        return Time::Now() - start;
    };
    info.ShowInfo("Short");
    EXPECT_NEAR(showsFor(), 1.5f, 0.05f);
    info.ShowInfoCo("Long", 4);
    EXPECT_NEAR(showsFor(), 4, 0.05f);
}

TEST_F(Controls, SlidersFeedTheirReaderAndTheColourPicker) {
    // The "." makes the widget's own slider serve as both red and blue, while green reads a child
    // that stays at 0. Setting red to 0.67 therefore gives (0.67, 0, 0.67), and the reader below
    // the same slider rounds it to "0.7".
    auto& picker = Widget<TolvexCarColorPickerBySliders>(R"("Slider": {},
        "TolvexCarColorPickerBySliders": {"redSlider": ".", "greenSlider": "Other", "blueSlider": "."},
        "children": {"Other": {"Slider": {}}, "Reader": {"Label": {}, "TolvexCarUISliderTextReader": {}}})");
    picker.redSlider->SetValue(0.67f);
    RunFrames(1);
    EXPECT_EQ(picker.color, (Color{0.67f, 0, 0.67f}));
    EXPECT_EQ(picker.Node().GetInChildren<Label>()->Text(), "0.7");
}

using CheckUp = GameTest;

TEST_F(CheckUp, NamesWhatIsWrongWithTheRevs) {
    auto& car = Make<TolvexCarControllerV>();
    EXPECT_THAT(TolvexCarCheckUp::IncorrectConfiguration(car), testing::IsEmpty());
    // One changed figure trips two checks, and ElementsAre also holds the messages to this order.
    car.maxEngineRPM = 3500;
    EXPECT_THAT(TolvexCarCheckUp::IncorrectConfiguration(car),
                testing::ElementsAre("Gear shift up rpm must be lower than max engine rpm!",
                                     "Max and min engine rpms are too close to each other!"));
}

TEST_F(CheckUp, FindsStrayBodiesStiffWheelsAndTurnedMeshes) {
    const SceneObject& car = Build(R"({"RigidBody": {}, "children": {
        "Mount": {"RigidBody": {}, "TolvexCarHoodCamera": {}, "rotation": [0, 10, 0]},
        "Stray": {"RigidBody": {}, "BoxCollider": {}, "active": false, "rotation": [0, 20, 0]},
        "Stiff": {"WheelCollider": {"SuspensionDistance": 0.01}},
        "Sprung": {"WheelCollider": {}}}})");
    EXPECT_THAT(TolvexCarCheckUp::GetRigids(car), testing::ElementsAre(car.Find("Stray")->Get<RigidBody>()));
    EXPECT_THAT(TolvexCarCheckUp::GetWheelColliders(car),
                testing::ElementsAre(car.Find("Stiff")->Get<WheelCollider>()));
    // The box collider sits on the inactive Stray and does not count here, although GetRigids does
    // report the body on that same object.
    EXPECT_FALSE(TolvexCarCheckUp::HaveCollider(car));
    // A turn of 10 degrees is tolerated and a null entry is skipped, whereas 20 degrees is
    // reported.
    EXPECT_FALSE(TolvexCarCheckUp::HaveWrongAxis(car, std::array<const SceneObject*, 2>{car.Find("Mount"), nullptr}));
    EXPECT_TRUE(TolvexCarCheckUp::HaveWrongAxis(car, std::array<const SceneObject*, 1>{car.Find("Stray")}));
    EXPECT_EQ(TolvexCarChangableWheels::Instance()->wheels.size(), 8u);
}

}  // namespace
}  // namespace Ovyn
