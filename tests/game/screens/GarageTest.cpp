/*
 * Plays the garage as a player would: it opens the main menu, taps the car browser and the
 * customization menu, runs frames, and checks the car on screen and the stored profile. A test may
 * replace the catalogue or fill the profile, but it does so before the step that reads them. The
 * customization tests get an open menu from their fixture's constructor. Checks of saved data
 * mostly call DataManager::LoadData first, so that they see what was written and not what is still
 * in memory.
 */
#include "engine/core/Records.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "game/common/LifecycleEvents.h"
#include "game/common/storage/Encryption.h"
#include "game/customization/CarCustomization.h"
#include "game/customization/plates/LicenseBase.h"
#include "game/profile/DataManager.h"
#include "game/screens/decals/DecalsPanel.h"
#include "game/screens/garage/CarsPanel.h"
#include "game/screens/garage/CustomizationPanel.h"
#include "game/screens/store/BuyButton.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/controls/ButtonToggleGroup.h"
#include "game/widgets/controls/UIItemSelector.h"
#include "support/Fingers.h"
#include "support/GameTest.h"
#include "support/Needed.h"

namespace Ovyn {
namespace {

// The helpers reach the panels through static accessors that dereference without a check, so
// OpenMenu has to come before Browser, Car and Choose.
class GarageTest : public GameTest {
protected:
    /// `cars` are the ids and further members of the catalogue's cars.
    void UseCatalogue(std::initializer_list<std::pair<const char*, const char*>> cars) {
        // The members go in right after the path and must therefore bring their own leading comma.
        // {"Hatch", `, "IsAvailableInGame": false`} becomes {"CarId": "Hatch", "Path":
        // "Player-Cars/Hatch", "IsAvailableInGame": false}. Call this before OpenMenu, or the
        // browser is filled without these cars.
        std::string list;
        for (const auto& [id, members] : cars) {
            list += fmt::format(R"({0}{{"CarId": "{1}", "Path": "Player-Cars/{1}"{2}}})", list.empty() ? "" : ",", id,
                                members);
        }
        AddContent("catalogues/Game-Cars.json", fmt::format(R"({{"CarList": [{}]}})", list));
    }

    // Waits for IsInitialized as well as for the panel itself, since the instance can exist before
    // its listing can be used. The assertion needs a function that returns void, which also lets a
    // constructor use it through this call.
    static void OpenMenu() {
        Instantiate("Screens/Overlays");
        Scenes::Load("MainMenu");
        ASSERT_TRUE(RunUntil([] { return CarsPanel::Instance() && Browser().IsInitialized; }));
    }

    static CarsPanel& Browser() { return *CarsPanel::Instance(); }
    // CurrentCar is null when no car could be built, so a test that expects that state compares
    // the pointer itself instead of calling this.
    static CustomizationPanel::Car& Car() { return *Ref(CustomizationPanel::CurrentCar()); }

    // The ten frames let the tapped button's work, such as building a car, come to its end. Tests
    // about what happens during that work call Button::Click directly and choose their own number
    // of frames.
    static void Click(Button& button) {
        button.Click();
        RunFrames(10);
    }

    /// The record of an owned car in the profile; a test that asks for one that is not there fails.
    static const CarCustomization::CarCustomData& StoredRecord(std::string_view carId) {
        // The returned reference points into the profile's own record, so fetch it again after
        // LoadData instead of keeping it across the call.
        const std::shared_ptr<PlayerCar> car = DataManager::FindCar(carId);
        if (!car) throw std::runtime_error(fmt::format("{} is not in the profile", carId));
        return *car->CustomData;
    }

    // Entries of the listing are nodes named after their car's id, which is how the button is
    // found.
    static void Choose(const std::string& carId) { Click(*Ref(Browser().ListingParent->Find(carId))->Get<Button>()); }
};

TEST_F(GarageTest, SteppingSkipsUnavailableCarsAndWraps) {
    // With Hatch unavailable, the steps are Sedan to Suv past the gap, Suv to Sedan over the end,
    // and Sedan back to Suv over the beginning.
    UseCatalogue({{"Sedan", ""}, {"Hatch", R"(, "IsAvailableInGame": false)"}, {"Suv", ""}});
    OpenMenu();
    // The unavailable car is hidden in the strip that is stepped through, while its entry in the
    // list of normal cars stays active.
    EXPECT_FALSE(Browser().ListingParent->Find("Hatch")->IsActiveSelf());
    EXPECT_TRUE(Browser().NormalCarsParent->Find("Hatch")->IsActiveSelf());
    for (const auto& [button, shown] : {std::pair(Browser().NextCarBttn, "Suv"),
                                        {Browser().NextCarBttn, "Sedan"},
                                        {Browser().PreviousCarBttn, "Suv"}}) {
        Click(*button);
        EXPECT_EQ(Car().CarId, shown);
    }
    // Stepping shows a car without selecting it: Suv is on screen by now, but the selected car is
    // still Sedan.
    EXPECT_EQ(CarsPanel::CurrentCar->CarId, "Sedan");
}

TEST_F(GarageTest, SteppingEndsWhenNoCarIsAvailable) {
    // The sole car is unavailable, so a search for the next available one never meets a match and
    // has to give up after one round; otherwise the click would not return.
    UseCatalogue({{"Sedan", R"(, "IsAvailableInGame": false)"}});
    OpenMenu();
    Click(*Browser().NextCarBttn);
    EXPECT_EQ(Car().CarId, "Sedan");
}

TEST_F(GarageTest, ACarThatCannotBeBuiltDoesNotLockTheBrowser) {
    // Ghost is listed like any other car, yet building it fails. The log must name it, no car is
    // current afterwards, and the next choice must still work.
    UseCatalogue({{"Sedan", ""}, {"Ghost", R"(, "SkinTextures": ["Coupe-1"], "OverrideSkinPreviews": true)"}});
    OpenMenu();
    Choose("Ghost");
    EXPECT_TRUE(Logged("Ghost"));
    // The failed build leaves null here, not the car that was shown before.
    EXPECT_EQ(CustomizationPanel::CurrentCar(), nullptr);
    Choose("Sedan");
    EXPECT_EQ(Car().CarId, "Sedan");
}

TEST_F(GarageTest, ABoughtCarKeepsItsSkinLosesBothLocksAndSavesTheNextSkin) {
    DataManager::Data().Currency.Gold = 100000;
    OpenMenu();
    Choose("Coupe");
    // These buttons are collected once and used again after the purchase, so buying must not
    // rebuild the list of skins.
    const auto skins = Browser().SkinTextures.ListingParent->GetAllInChildren<Button>();
    // The skin is picked while the car is not yet owned, and the purchase has to carry index 1
    // over into the new record.
    Click(*skins.at(1));
    Click(*Browser().BuyBttn->BuyWithGoldBttn);
    EXPECT_EQ(CarsPanel::CurrentCar->CustomData->SkinTextureIndex, 1);
    // The car has an entry in the strip and another among the premium cars, each with its own
    // lock, and both locks must go.
    EXPECT_FALSE(Browser().ListingParent->Find("Coupe/Locked")->IsActiveSelf());
    EXPECT_FALSE(Browser().PremiumCarsParent->Find("Coupe/Locked")->IsActiveSelf());

    // Nothing here asks for a save: choosing a skin for an owned car has to store it by itself.
    // Sedan's -1 shows that the index went to the right car.
    Click(*skins.at(2));
    DataManager::LoadData();
    EXPECT_EQ(StoredRecord("Coupe").SkinTextureIndex, 2);
    EXPECT_EQ(StoredRecord("Sedan").SkinTextureIndex, -1);
}

// Two taps 0.12 s apart, while the next car is built: neither the car before nor a second car is bought.
TEST_F(GarageTest, OnlyTheCarOnScreenCanBeBoughtAndOnlyOnce) {
    DataManager::Data().Currency.Gold = 100000;
    OpenMenu();
    Choose("Muscle");
    BuyButton& panel = *Browser().BuyBttn;
    // Clicked without running frames, so Muscle is no longer the choice and Coupe is not built yet
    // when the buy button is hit.
    Browser().NextCarBttn->Click();
    panel.BuyWithGoldBttn->Click();
    EXPECT_FALSE(DataManager::OwnsACar("Muscle"));
    // While no finished car is on screen, the buy panel is hidden, and a click that still reaches
    // its button buys nothing.
    EXPECT_FALSE(panel.Root->IsActive());

    // Seven frames at 60 a second are about 0.12 s, enough for Coupe to be built.
    RunFrames(7);
    ASSERT_EQ(Car().CarId, "Coupe");
    // No frame runs between the two clicks, so the second must be turned down by the state that
    // the first one leaves, not by a later update of the panel.
    panel.BuyWithGoldBttn->Click();
    panel.BuyWithGoldBttn->Click();
    RunFrames(3);
    DataManager::LoadData();
    // The profile holds the starting Sedan and one Coupe. The price of 48000 was taken once, which
    // leaves 52000; a second purchase would also have been affordable.
    EXPECT_EQ(DataManager::Data().PlayerCars.size(), 2);
    EXPECT_EQ(DataManager::Data().SelectedCarId(), "Coupe");
    EXPECT_EQ(DataManager::Data().Currency.Gold, 100000 - 48000);
}

TEST_F(GarageTest, AfterATestDriveTheCarSelectedBeforeComesBack) {
    // With Hatch owned as well, the profile holds two cars, and the one to return to is Sedan, not
    // the car added last.
    DataManager::AddCar("Hatch", false);
    DataManager::SaveData();
    OpenMenu();
    const auto& cars = GameCars::Instance()->CarList;
    // The position in the catalogue is also the position in the listing's pool, so one index
    // serves for the car and its entry.
    const auto coupe = static_cast<int>(std::ranges::find(cars, "Coupe", &CarInfo::CarId) - cars.begin());
    // The last argument makes this a test drive: the car is selected for the drive without being
    // bought.
    Browser().OnCarSelected(cars.at(coupe), coupe, Needed(Browser().ListingPool).PooledObjects.at(coupe), true);
    RunFrames(10);
    EXPECT_EQ(CarsPanel::CurrentCar->CarId, "Coupe");
    // Loading the profile again stands for the return from the drive. Sedan is selected again, and
    // the count of two shows that the lent Coupe is not kept.
    DataManager::LoadData();
    EXPECT_EQ(DataManager::Data().SelectedCarId(), "Sedan");
    EXPECT_EQ(DataManager::Data().PlayerCars.size(), 2);
}

TEST_F(GarageTest, AnIncludedCarStaysAndALentOneGoes) {
    OpenMenu();
    // Choosing Pickup is enough to own it, as no purchase follows. It must survive the test drive
    // that comes next, while Hatch, at index 1, was merely lent.
    Choose("Pickup");
    Browser().OnCarSelected(GameCars::Instance()->CarList[1], 1, Needed(Browser().ListingPool).PooledObjects[1], true);
    RunFrames(10);
    EXPECT_EQ(CarsPanel::CurrentCar->CarId, "Hatch");
    DataManager::LoadData();
    EXPECT_TRUE(DataManager::OwnsACar("Pickup"));
    EXPECT_FALSE(DataManager::OwnsACar("Hatch"));
}

TEST_F(GarageTest, TheGridOpensWithTheShownCarMarked) {
    OpenMenu();
    Click(*Browser().OpenCarsGridBttn);
    for (const CarListingItem2* entry : Browser().CarsGridScreen.Root->GetAllInChildren<CarListingItem2>()) {
        // Compares both ways, so Sedan's border must be on and the border of each other entry off.
        EXPECT_EQ(entry->Border->Node().IsActive(), entry->CarId == "Sedan") << entry->CarId;
    }
}

class CustomizationMenuTest : public GarageTest {
protected:
    // The base fixture is complete when this runs, so each test body starts with the menu loaded
    // and its car on screen.
    CustomizationMenuTest() { OpenMenu(); }

    static CustomizationPanel& Menu() { return *CustomizationPanel::Instance(); }
    // Toggling the root panel opens and closes the menu. Closing is the step that saves, so tests
    // hide the menu before they read the stored record.
    static void ShowMenu(bool shown) { SetActive(Menu().RootPanel, shown); }
};

TEST_F(CustomizationMenuTest, EditsTheChosenAxlesAndSwitchingCopiesNothing) {
    ShowMenu(true);
    Click(*Menu().MainButtons.WheelsBttn);
    const auto& wheels = Menu().WheelsPanel;
    // x is the front axle and y the rear one.
    const auto cambers = [] { return Vec2(Car().FrontWheelCamber(), Car().RearWheelCamber()); };
    // The selector starts on both axles, so this value reaches front and rear alike. Entry 1 is
    // the front axle alone and entry 2 the rear.
    wheels.Camber->SetValue(5);
    EXPECT_EQ(cambers(), Vec2(5, 5));
    wheels.WheelsSelector->UpdateSelected(2);
    wheels.Camber->SetValue(9);
    // Going back to the front must set the slider from 9 to 5 without treating that as an edit. If
    // the slider's old value were written instead, the front would end at 9.
    wheels.WheelsSelector->UpdateSelected(1);
    EXPECT_EQ(wheels.Camber->Value(), 5);
    EXPECT_EQ(cambers(), Vec2(5, 9));
}

TEST_F(CustomizationMenuTest, ChoosingBothAxlesChangesNothingUntilAControlMoves) {
    // The axles differ in both values, so a copy from one to the other would show up.
    Car().SetFrontTireWidth(225);
    Car().SetRearTireWidth(315);
    Car().SetFrontWheelCamber(2);
    Car().SetRearWheelCamber(6);
    ShowMenu(true);
    Click(*Menu().MainButtons.WheelsBttn);
    const auto& wheels = Menu().WheelsPanel;
    const auto axles = [] {
        return std::tuple(Car().FrontTireWidth(), Car().RearTireWidth(), Car().FrontWheelCamber(),
                          Car().RearWheelCamber());
    };
    // From one axle to both, each control shows the value of the other axle.
    for (const int axle : {1, 2}) {
        wheels.WheelsSelector->UpdateSelected(axle);
        // Setting the controls to the other axle's values must not count as moving them. From the
        // front, the width control goes from 225 to 315, and a change handler that ran then would
        // give both axles 315.
        wheels.WheelsSelector->UpdateSelected(0);
        EXPECT_EQ(axles(), std::tuple(225, 315, 2.0f, 6.0f)) << axle;
    }
    // One moved control writes its own value alone: both widths become 240, while the cambers stay
    // at 2 and 6.
    wheels.TireWidth->SetValue(240);
    EXPECT_EQ(axles(), std::tuple(240, 240, 2.0f, 6.0f));
    ShowMenu(false);
    DataManager::LoadData();
    EXPECT_EQ(StoredRecord("Sedan").WheelCamber, Vec2(2, 6));
}

// Customize tapped while the next car is still being built.
TEST_F(CustomizationMenuTest, TheMenuWaitsForTheCarOnScreenAndSavesIt) {
    // Hatch must be owned, since StoredRecord fails for a car that the profile does not have.
    DataManager::AddCar("Hatch", false);
    Choose("Hatch");
    Choose("Sedan");
    // Without frames after this click, the menu opens while Hatch is still being built; the edit
    // below has to land on Hatch and not on Sedan.
    Browser().NextCarBttn->Click();
    ShowMenu(true);
    RunFrames(10);
    ASSERT_EQ(Car().CarId, "Hatch");
    Click(*Menu().MainButtons.WheelsBttn);
    Menu().WheelsPanel.Camber->SetValue(7);
    ShowMenu(false);
    DataManager::LoadData();
    EXPECT_EQ(StoredRecord("Hatch").WheelCamber, Vec2(7, 7));
}

TEST_F(CustomizationMenuTest, EditsAreSavedWhenTheGameGoesToTheBackgroundOrLosesFocus) {
    const struct {
        const char* event;
        void (World::*notify)(bool);
        // The two notifications mean leaving with opposite values: paused is true, focused is
        // false.
        bool value;
    } cases[] = {{"background", &World::NotifyPause, true}, {"focus lost", &World::NotifyFocus, false}};
    // Raised before each use, so the cases store 4 and 5, and the second cannot pass on what the
    // first one saved.
    float camber = 3;
    for (auto [event, notify, value] : cases) {
        ShowMenu(true);
        Click(*Menu().MainButtons.WheelsBttn);
        Menu().WheelsPanel.Camber->SetValue(++camber);
        (World::Current().*notify)(value);
        // Reads the stored text directly while the menu is still open, so neither closing it nor
        // loading the profile can have helped.
        const Json stored = Json::Parse(Encryption::Decrypt(Preferences::GetString("PDP")));
        EXPECT_EQ(stored["PlayerCars"][0]["CustomData"]["WheelCamber"]["x"].AsFloat(), camber) << event;
        // Steps back out of the wheels section before closing, so the next case enters it from the
        // main buttons again.
        BackManager::SetCanBack(true);
        BackManager::PerformBack();
        ShowMenu(false);
    }
}

// At 4:3 the side panel keeps the room that it has at 16:9, and the pickers under the car shrink to what is left.
TEST_F(CustomizationMenuTest, OnANarrowScreenThePickersFitBesideTheSidePanel) {
    // The screen size is shared by all tests, so the old one is kept and set again at the end.
    const int width = Screen::Width(), height = Screen::Height();
    Screen::SetSize(1024, 768);
    ShowMenu(true);
    Click(*Menu().MainButtons.WheelsBttn);
    RunFrames(2);
    const Rect side = Frame::Of(*Menu().WheelsPanel.Panel->FindBelow("Side")).ScreenRect();
    // The panel takes a third of a 1920 wide layout, scaled by height: 0.33 * 1920 * 768 / 1080 is
    // about 451 pixels. Scaled by width it would be only 338. That leaves about 573 pixels of the
    // 1024 for the pickers.
    EXPECT_NEAR(side.width, 0.33f * 1920 * 768 / 1080, 1);
    for (const UIItemSelector* picker :
         {Menu().WheelsPanel.RimsSelector.Get(), Menu().WheelsPanel.BrakeSelector.Get()}) {
        const Rect shown = Frame::Of(picker->Node()).ScreenRect();
        EXPECT_GE(shown.x, -0.5f);
        EXPECT_LE(shown.Max().x, 1024.5f);
        // The picker must lie wholly to one side of the panel, whichever side that is; half a
        // pixel is allowed for rounding.
        EXPECT_TRUE(shown.Max().x <= side.x + 0.5f || shown.x >= side.Max().x - 0.5f) << "under the panel";
    }
    Screen::SetSize(width, height);
}

// The decal editor's tools and layers stand at the sides; the car's nose and tail stay in view between them.
TEST_F(CustomizationMenuTest, TheDecalEditorShowsTheCarBetweenItsPanelsAtEveryShape) {
    const int width = Screen::Width(), height = Screen::Height();
    // The shapes are 4:3, 16:9 and 20:9.
    for (const auto [across, high] : {std::pair(1024, 768), {1920, 1080}, {2400, 1080}}) {
        Screen::SetSize(across, high);
        ShowMenu(true);
        Click(*Menu().MainButtons.DecalsBttn);
        RunFor(1);
        Menu().DecalsPanel->Get<CarCustomization::DecalsPanel>()->SelectFromDecalsList(30);
        RunFor(2);
        const Camera& camera = *Camera::Main();
        const Rect tools = Frame::Of(*Menu().DecalsPanel->FindBelow("Tools")).ScreenRect();
        const Rect layers = Frame::Of(*Menu().DecalsPanel->FindBelow("Layers")).ScreenRect();
        // Sorted by position, so the check holds whichever of the two stands on the left.
        const Rect left = tools.x < layers.x ? tools : layers, right = tools.x < layers.x ? layers : tools;
        Bounds body;
        // The union of the car's collider bounds stands for the body.
        for (const Collider* collider : Car().Node().GetAllInChildren<Collider>()) body.Include(collider->Bounds());
        for (const float end : {-1.0f, 1.0f}) {
            // -1 gives the tail and 1 the nose: from the centre, half the body's length along the
            // car's forward direction.
            const Vec3 point = body.Center() + Car().Node().Forward() * (end * body.Extents().z);
            const float x = camera.WorldToScreen(point).x;
            EXPECT_GT(x, left.Max().x) << across << "x" << high;
            EXPECT_LT(x, right.x) << across << "x" << high;
        }
        BackManager::SetCanBack(true);
        BackManager::PerformBack();
        RunFor(1);
    }
    Screen::SetSize(width, height);
}

TEST_F(CustomizationMenuTest, LookingAtEverySectionChangesNothing) {
    // Uneven axles make an unwanted copy visible: a wheels section that wrote its controls back on
    // opening would level them.
    Car().SetRearTireWidth(260);
    Car().SetRearWheelCamber(7);
    const Json before = ToJson(*Car().CarCustomData);
    ShowMenu(true);
    for (Button* section :
         {Menu().MainButtons.VisualsBttn, Menu().MainButtons.WheelsBttn, Menu().MainButtons.WritingBttn}) {
        Click(*section);
    }
    ShowMenu(false);
    // Whole records are compared as text, so a change in any stored member fails the test, not
    // just one in the two set above.
    EXPECT_EQ(ToJson(StoredRecord("Sedan")).Dump(), before.Dump());
}

// The far wheel's smoke would show through the car; the near one's is blown back, as behind a car that drifts.
TEST_F(CustomizationMenuTest, TheNearRearWheelSmokesWhileTheSmokeIsBeingColoured) {
    const auto emitters = [] { return Car().Node().GetAllInChildren<ParticleEmitter>(); };
    const auto smoking = [&] {
        // Half a second passes before counting, so that a change of section or part has taken
        // effect.
        RunFor(0.5f);
        return std::ranges::count(emitters(), true, &ParticleEmitter::Emitting);
    };
    const auto accelerations = [&] {
        std::vector<Vec3> all;
        for (const ParticleEmitter* emitter : emitters()) all.push_back(emitter->Acceleration);
        return all;
    };
    ShowMenu(true);
    Click(*Menu().MainButtons.VisualsBttn);
    // Some emitters may run already, so later counts are compared with this one and not with zero.
    const auto atRest = smoking();
    const std::vector<Vec3> still = accelerations();
    const auto& controller = *Car().Node().Get<TolvexCarControllerV>();
    const ParticleEmitter& left = *controller.RearLeftWheelCollider->allWheelParticles[0];
    const ParticleEmitter& right = *controller.RearRightWheelCollider->allWheelParticles[0];
    // A copy, because `left` refers to the live emitter, whose acceleration changes once the smoke
    // is on.
    const Vec3 leftStill = left.Acceleration;
    Menu().VisualsPanel.PartSelector->UpdateSelected(2);
    EXPECT_EQ(smoking(), atRest + 1);

    ASSERT_TRUE(Camera::Main());
    const auto toCamera = [](const ParticleEmitter& smoke) {
        return Distance(smoke.Node().Position(), Camera::Main()->Node().Position());
    };
    // Which rear wheel smokes depends on the camera, so the nearer one is worked out here instead
    // of being fixed as left or right.
    EXPECT_TRUE(toCamera(left) < toCamera(right) ? left.Emitting : right.Emitting);
    // A negative product means that the added acceleration points against the car's forward
    // direction.
    EXPECT_LT(Dot(left.Acceleration - leftStill, Car().Node().Forward()), 0) << "blown back from the car";

    BackManager::SetCanBack(true);
    BackManager::PerformBack();
    EXPECT_EQ(smoking(), atRest);
    // Leaving the section must restore the wind on each emitter as well as stop the smoke.
    EXPECT_EQ(accelerations(), still);
}

TEST_F(CustomizationMenuTest, ShowsOnePlateForAnyStoredString) {
    // Closes the menu before setting the string, so each opening builds its plate anew. A plate
    // left over from the opening before makes the count differ from one and fails the comparison.
    const auto shownAfterOpening = [](const std::string& stored) {
        ShowMenu(false);
        Car().SetLicensePlateValue(stored);
        ShowMenu(true);
        Click(*Menu().MainButtons.WritingBttn);
        const auto plates = Menu().WritingPanel.LicensePlateContainer->GetAllInChildren<LicenseBase>();
        return plates.size() == 1 ? plates[0]->LicenseString() : "several or none";
    };
    EXPECT_EQ(shownAfterOpening("15_7_8"), "15_7_8");
    // A first part that is not a number falls back to plate 15, with the fields 1 and 2 kept and
    // the problem logged.
    EXPECT_EQ(shownAfterOpening("x_1_2"), "15_1_2");
    EXPECT_TRUE(Logged("names no country"));

    // Plate 15 is the last, so the next is 0. Its single empty field gives "0_": the number, then
    // the separator and nothing after it.
    Click(*Menu().WritingPanel.NextPlate);
    Click(*Menu().WritingPanel.UpdateLicenseBttn);
    EXPECT_EQ(Car().LicensePlateValue(), "0_");
}

// The hints are the fields' own, and the plates on the car come from the same templates.
TEST_F(CustomizationMenuTest, AnEmptyPlateFieldHintsAtTheCountrysFormButThePlateOnTheCarStaysBlank) {
    // Each field becomes "text|hint", where the hint is empty if the field has none or it is
    // hidden. "|1" is thus an empty field that hints at 1.
    const auto hints = [](const SceneObject& plate) {
        std::vector<std::string> shown;
        for (const TextInput* field : plate.GetAllInChildren<TextInput>()) {
            const Label* hint = field->Placeholder ? field->Placeholder->Get<Label>() : nullptr;
            shown.push_back(field->Text() + "|" + (hint && hint->Node().IsActive() ? hint->Text() : ""));
        }
        return shown;
    };
    ShowMenu(true);
    Click(*Menu().MainButtons.WritingBttn);
    Click(*Menu().WritingPanel.NextPlate);
    EXPECT_THAT(hints(Menu().WritingPanel.LicenseScripts[1]->Node()), testing::ElementsAre("|1", "|Ovyn"));
    // Three more steps lead from plate 1 to plate 4, which has four fields.
    Click(*Menu().WritingPanel.NextPlate);
    Click(*Menu().WritingPanel.NextPlate);
    Click(*Menu().WritingPanel.NextPlate);
    EXPECT_THAT(hints(Menu().WritingPanel.LicenseScripts[4]->Node()),
                testing::ElementsAre("|١٢٣٤", "|طوين", "|1234", "|Ovyn"));

    Click(*Menu().WritingPanel.UpdateLicenseBttn);
    // Number 4 and four empty fields, each with a separator before it.
    EXPECT_EQ(Car().LicensePlateValue(), "4____");
    RunFrames(10);
    const std::vector<LicenseBase*> onTheCar = Car().Node().GetAllInChildren<LicenseBase>();
    ASSERT_FALSE(onTheCar.empty());
    for (const LicenseBase* plate : onTheCar) {
        // "|" means neither text nor a visible hint; a hint left on would read as lettering on the
        // car.
        EXPECT_THAT(hints(plate->Node()), testing::Each("|"));
    }
}

TEST_F(CustomizationMenuTest, APlateFieldRefusesTheSeparatorOfThePlateString) {
    ShowMenu(true);
    Click(*Menu().MainButtons.WritingBttn);
    Fingers::Tap(*Ref(Menu().WritingPanel.LicensePlateContainer->FindBelow("Ovyn/Face/Number")));
    // The field already holds TOLVEX, so C and D are appended and both underscores are dropped.
    // Let through, they would give "0_TOLVEX_C_D", which reads back as three fields.
    Fingers::Type("_C_D");
    Click(*Menu().WritingPanel.UpdateLicenseBttn);
    EXPECT_EQ(Car().LicensePlateValue(), "0_TOLVEXCD");
}

}  // namespace
}  // namespace Ovyn
