#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/common/Instancer.h"
#include "game/widgets/colors/ColorPicker.h"

namespace Ovyn {

class Button;
class LicenseBase;
class LifecycleEvents;
class ParticleEmitter;
class Slider;
class TextInput;
class TolvexCarControllerV;
class UIItemSelector;

namespace Common::UI {
class ButtonToggleGroup;
}

namespace CarCustomization {
class CarCustomization;
}

/// The garage's menu for the car that is shown. It holds nothing of its own: every edit goes to the car, which keeps
/// its record current, and the profile is written once, when the menu closes.
class CustomizationPanel : public Common::Instancer<CustomizationPanel> {
public:
    using Car = CarCustomization::CarCustomization;
    using ColorPicker = External::ColorPickers::ColorPicker;

    struct MainSectionButtons {
        Ref<SceneObject> Root;
        Ref<Button> VisualsBttn;
        Ref<Button> WheelsBttn;
        Ref<Button> DecalsBttn;
        Ref<Button> WritingBttn;

        static void Describe(Description<MainSectionButtons>& type);
    };

    struct VisualsPanelContainer {
        Ref<SceneObject> Panel;
        Ref<ColorPicker> VisualsColorPicker;
        Ref<Slider> BodyPaintMetallic;
        Ref<Slider> BodyPaintSmoothness;
        /// Body paint, windshield, tire smoke.
        Ref<Common::UI::ButtonToggleGroup> PartSelector;

        static void Describe(Description<VisualsPanelContainer>& type);
    };

    struct WheelsPanelContainer {
        Ref<SceneObject> Panel;
        /// Both axles, front, rear.
        Ref<Common::UI::ButtonToggleGroup> WheelsSelector;
        Ref<UIItemSelector> TiresSelector;
        Ref<UIItemSelector> BrakeSelector;
        Ref<UIItemSelector> RimsSelector;
        Ref<Slider> TireProfile;
        Ref<Slider> TireWidth;
        Ref<Slider> RimSize;
        Ref<Slider> Suspension;
        Ref<Slider> AxleWidth;
        Ref<Slider> Camber;
        Ref<ColorPicker> RimsColorPicker;

        static void Describe(Description<WheelsPanelContainer>& type);
    };

    struct WritingPanelContainer {
        Ref<SceneObject> Panel;
        Ref<TextInput> FrontGlassInput;
        Ref<TextInput> RearGlassInput;
        Ref<ColorPicker> FrontGlassColorPicker;
        Ref<ColorPicker> RearGlassColorPicker;
        /// One editable plate for each style.
        std::vector<Ref<LicenseBase>> LicenseScripts;
        Ref<SceneObject> LicensePlateContainer;
        Ref<Button> NextPlate;
        Ref<Button> PreviousPlate;
        Ref<Button> UpdateLicenseBttn;

        static void Describe(Description<WritingPanelContainer>& type);
    };

    /// Enabling it loads the controls from the car; disabling it saves.
    Ref<LifecycleEvents> RootPanel;
    MainSectionButtons MainButtons;
    Ref<SceneObject> DecalsPanel;
    VisualsPanelContainer VisualsPanel;
    WheelsPanelContainer WheelsPanel;
    WritingPanelContainer WritingPanel;

    static void Describe(Description<CustomizationPanel>& type);
    /// None while the garage shows no car.
    static Car* CurrentCar();
    /// A car stands in the garage and none is being built.
    static bool IsCarShown();

    void Init();
    /// Loads every control from the car, and changes nothing on it.
    void SetValues();
    void SetVisualPanelValues();
    void SetWheelPanelValues();
    void SetWritingPanelValues();

private:
    /// The axle that an edit goes to while both flags are set.
    enum class Axle { Front, Rear };

    void OnCreate() override;
    void OnFrame() override;
    void OnQuit() override { Save(); }
    // The system may end a game in the background without a word, so the edits so far are saved as it goes there.
    void OnPause(bool paused) override {
        if (paused) SaveEdits();
    }
    void OnFocus(bool focused) override {
        if (!focused) SaveEdits();
    }

    void BindSections();
    void BindSection(Button& button, Ref<SceneObject> panel, std::function<void()> onLeave = {});
    void ShowSection(SceneObject& panel, bool shown);
    void Close();
    void Save();
    /// Keeps the menu on its car.
    void SaveEdits() const;
    /// Waits for a car that is still being built, so that the menu edits and saves the car on screen.
    Routine LoadWhenShown();
    void LoadControls();
    /// Runs `load` with the controls' reports ignored.
    void WhileLoading(const std::function<void()>& load);
    /// The car for a control's report: the one the menu was loaded from; none while the controls are being loaded.
    Car* CarToEdit() const;

    void BindVisuals();
    void ShowPart(int part);
    /// Shows the rear wheels' smoke, blown back from the car while it is shown here.
    void SmokeRearWheels(const Car* car, bool on);
    void BlowSmoke(const TolvexCarControllerV& controller);
    void StillSmoke();
    void Recolor(const Color& color);

    void BindWheels();
    void ChooseAxles(int index);
    template <class Control, class Value>
    void BindAxleControl(Control* control, Axle first, void (Car::*setFront)(Value), void (Car::*setRear)(Value));

    void BindWriting();
    void FitPlate();
    void StepPlate(int direction);
    void ShowCurrentPlate();
    LicenseBase* CurrentPlate() const;

    /// While the menu is open, once the car is on screen. Closing saves it, also when the game quits and the spawner
    /// can no longer be asked.
    Ref<Car> editedCar;
    struct BlownSmoke {
        Ref<ParticleEmitter> Smoke;
        Vec3 Push;  // m/s², added to its own acceleration
    };
    std::vector<BlownSmoke> blownSmoke;
    bool isInitialized = false;
    bool isSettingValues = false;
    /// Neither flag means both axles.
    bool editingFrontWheels = true;
    bool editingRearWheels = true;
    int currentLicenseIndex = 0;
};

}  // namespace Ovyn
