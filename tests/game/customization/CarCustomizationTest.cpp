/*
 * Dresses cars from JSON records and checks what arrives on the model, in the record and in the
 * log. MakeCar instantiates a car, Apply parses a record and hands it to ApplySaveData, and the
 * tests read wheels, materials, plates and decals after a frame or more. The later tests run
 * CarSpawner's tasks, which create the car, put it on its spawn point and clear IsLoadingCar.
 * CarSpawner::SelectedCar and the DataManager's profile are static, so a test fills them before it
 * relies on them.
 */
#include "game/customization/CarCustomization.h"

#include "engine/core/Assets.h"
#include "engine/core/Records.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Label.h"
#include "game/common/values/PlayerSpawnPoints.h"
#include "game/customization/CarSpawner.h"
#include "game/customization/applier/GlassWritingContainer.h"
#include "game/customization/decals/DecalsRuntime.h"
#include "game/customization/plates/LicenseBase.h"
#include "game/customization/wheels/CustomWheelGenerator.h"
#include "game/online/network/CarInstantiationData.h"
#include "game/online/network/Network.h"
#include "game/online/network/NetworkView.h"
#include "game/profile/DataManager.h"
#include "game/profile/GameCars.h"
#include "game/vehicle/accessories/WheelAccessories.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/wheels/TolvexCarControllerWheelCollider.h"
#include "support/GameTest.h"
#include "support/Needed.h"

namespace Ovyn::CarCustomization {
namespace {

class CarCustomizationTest : public GameTest {
protected:
    // The car comes without a record: until ApplyDefaultData or Apply has run, its paint cannot be
    // set. The scene owns it, so a loop over several cars destroys its node after each round.
    static CarCustomization& MakeCar(const std::string& id = "Sedan") {
        return *Instantiate("Player-Cars/" + id)->Get<CarCustomization>();
    }

    /// Whether the record was applied to its end.
    static bool Apply(CarCustomization& car, std::string_view json) {
        // Three outcomes can be told apart: applied, failed, and neither callback heard. The
        // callbacks write to this local by reference, so one of them has to run within the single
        // frame below.
        std::optional<bool> outcome;
        car.ApplySaveData(CarCustomData::Parse(json, car.CarId), [&] { outcome = true; }, [&] { outcome = false; });
        RunFrames(1);
        return Needed(outcome);
    }

    // Gives an empty string if the anchor carries no plate, so that a missing plate shows up as a
    // mismatch in the caller's check.
    static std::string PlateOn(const SceneObject& anchor) {
        const LicenseBase* plate = anchor.GetInChildren<LicenseBase>();
        return plate ? plate->LicenseString() : "";
    }
};

TEST_F(CarCustomizationTest, EveryCarTakesItsDefaultRecordOnWheelsThatFitItsArches) {
    for (const CarInfo& info : GameCars::Instance()->CarList) {
        CarCustomization& car = MakeCar(info.CarId);
        const WheelCollider& wheel = car.CarController->RearLeftWheelCollider->wheelCollider();
        // Copied before the record is applied, because `wheel` is a reference and its Radius
        // changes along with the car. The generated wheel has to come within 2 mm of the modelled
        // one.
        const float modelledRadius = wheel.Radius;
        car.ApplyDefaultData();
        RunFrames(1);
        EXPECT_EQ(car.CarId, info.CarId);
        EXPECT_NEAR(wheel.Radius, modelledRadius, 0.002f) << info.CarId;
        // A body texture is expected exactly on those cars whose info lists skins.
        EXPECT_EQ(car.BodyPaints.at(0)->Texture != nullptr, !info.SkinTextures.empty()) << info.CarId;
        EXPECT_EQ(PlateOn(*car.RearLicensePlate), "0_TOLVEX") << info.CarId;
        car.Node().DestroyNow();
    }
}

TEST_F(CarCustomizationTest, TheCalipersStayInsideTheSmallestWheelsAsInsideTheCarsOwn) {
    // How far the caliper reaches from the axle, and outwards along it, against the rim's radius and the tyre's face.
    const auto reach = [](const TolvexCarControllerWheelCollider& wheel) {
        // Everything is measured in the space of the wheel's hub, where x runs along the axle and
        // y and z span the wheel's disc.
        const auto& generator = *Ref(wheel.wheelModel->GetInChildren<CustomWheelGenerator>());
        const SceneObject& hub = generator.Node();
        // Takes the largest measure over the vertices of all meshes below the object, going from
        // mesh to world to hub space. The result is 0 if there is no mesh.
        const auto farthest = [&](const SceneObject& object, auto&& measure) {
            float most = 0;
            for (const MeshRenderer* part : object.GetAllInChildren<MeshRenderer>()) {
                if (!part->Mesh) continue;
                for (const Vec3& vertex : part->Mesh->Vertices())
                    most = std::max(most, measure(hub.PointToLocal(part->Node().PointToWorld(vertex))));
            }
            return most;
        };
        const auto radius = [](const Vec3& point) { return std::hypot(point.y, point.z); };
        const auto across = [](const Vec3& point) { return std::abs(point.x); };
        const SceneObject& caliper = Ref(wheel.Node().GetInChildren<TolvexCarCaliper>())->Node();
        // Both numbers are shares, so wheels of different sizes compare: a caliper reaching 0.16 m
        // in a rim of 0.4 m diameter gives 0.16 / 0.2 = 0.8. Below 1 the caliper lies inside the
        // rim, or behind the tyre's face.
        return std::pair(farthest(caliper, radius) / (generator.RimDiameter / 2),
                         farthest(caliper, across) / farthest(generator.Tire->Node(), across));
    };
    CarCustomization& sedan = MakeCar("Sedan");
    sedan.ApplyDefaultData();
    RunFrames(2);
    // The sedan in its default record sets the measure that every car on the smallest wheels is
    // held to below.
    const auto [radial, outwards] = reach(*sedan.CarController->FrontLeftWheelCollider);
    EXPECT_LT(radial, 1);

    // The least that the sliders give any car: as far in as behind the sedan's own wheels.
    for (const CarInfo& info : GameCars::Instance()->CarList) {
        CarCustomization& car = MakeCar(info.CarId);
        // The two entries are the front and the rear axle. Both are given, since a record lacking
        // one is repaired with a logged message.
        ASSERT_TRUE(Apply(car, R"({"WheelCustoms": [{"RimSize": 14, "TireWidth": 135, "TireProfile": 24},
                                                    {"RimSize": 14, "TireWidth": 135, "TireProfile": 24}]})"));
        RunFrames(2);
        for (const TolvexCarControllerWheelCollider* wheel : car.CarController->allWheelColliders()) {
            // Wheels without a caliper have nothing to measure, and the reference taken in `reach`
            // needs one.
            if (!wheel->Node().GetInChildren<TolvexCarCaliper>()) continue;
            const auto [smallRadial, smallOutwards] = reach(*wheel);
            EXPECT_LE(smallRadial, radial + 0.01f) << info.CarId;
            EXPECT_LE(smallOutwards, outwards + 0.01f) << info.CarId;
        }
        car.Node().DestroyNow();
    }
}

TEST_F(CarCustomizationTest, ANarrowerTireKeepsItsFaceInTheArchAndAWiderOneStandsOut) {
    // The tire's outer and inner faces, in metres outwards from the car's middle.
    const auto faces = [](const CarCustomization& car, const TolvexCarControllerWheelCollider& wheel) {
        const MeshRenderer& tire = *wheel.wheelModel->GetInChildren<CustomWheelGenerator>()->Tire;
        // Left wheels face towards -x. The sign flips them, so that a larger value means further
        // out on both sides of the car.
        const float outwards = wheel.IsLeft() ? -1 : 1;
        // Start values far beyond any car's size, so that the first vertex replaces both.
        float outer = -1e9f, inner = 1e9f;
        for (const Vec3& vertex : tire.Mesh->Vertices()) {
            const float x = outwards * car.Node().PointToLocal(tire.Node().PointToWorld(vertex)).x;
            outer = std::max(outer, x);
            inner = std::min(inner, x);
        }
        return std::pair(outer, inner);
    };
    for (const CarInfo& info : GameCars::Instance()->CarList) {
        CarCustomization& car = MakeCar(info.CarId);
        car.ApplyDefaultData();
        RunFrames(2);
        // Read after the default record is applied, since it is the width from that record that
        // the two cases scale.
        const int standard = car.FrontTireWidth();
        // The faces before any change, in the order of allWheelColliders, because the loop below
        // pairs the two by index.
        std::vector<std::pair<float, float>> own;
        for (const TolvexCarControllerWheelCollider* wheel : car.CarController->allWheelColliders())
            own.push_back(faces(car, *wheel));

        // The least and the most that the garage's slider gives: the narrower tire gives up its inner side alone,
        // and the wider one grows evenly, so that it stands out of the arch by half of what it gains.
        const struct {
            int width;
            float outerShare;
        } cases[] = {
            {standard - standard * 4 / 10, 0},
            {standard + standard * 4 / 10, 0.5f},
        };
        for (auto [width, outerShare] : cases) {
            // Both axles get the same width, since the loop below checks every wheel of the car.
            car.SetFrontTireWidth(width);
            car.SetRearTireWidth(width);
            RunFrames(1);
            for (std::size_t i = 0; i < own.size(); ++i) {
                const TolvexCarControllerWheelCollider& wheel = *car.CarController->allWheelColliders()[i];
                const auto [outer, inner] = faces(car, wheel);
                // Negative for the narrower tire, whose share of 0 means that its outer face must
                // not move at all. A tire that gains 0.09 m has to put its outer face 0.5 × 0.09 =
                // 0.045 m further out.
                const float gained = (outer - inner) - (own[i].first - own[i].second);
                EXPECT_NEAR(outer - own[i].first, outerShare * gained, 0.002f)
                    << info.CarId << " " << wheel.Node().Name;
            }
        }
        car.Node().DestroyNow();
    }
}

TEST_F(CarCustomizationTest, ARecordReachesEveryPartOfItsOwnCarAlone) {
    // This second truck gets no record. It shows further down that painting one car leaves the
    // materials of another alone.
    CarCustomization& other = MakeCar("Truck");
    CarCustomization& car = MakeCar("Truck");
    // A wheel of the additional rear axle, which has no settings of its own and follows those of
    // the rear: the y values and the second WheelCustoms entry.
    const TolvexCarControllerWheelCollider& extra = *car.CarController->ExtraRearWheelsCollider.at(0);
    // Has to be read before the record is applied, because AxleWidth shifts the wheel from here.
    const float originX = extra.Node().LocalPosition().x;
    ASSERT_TRUE(
        Apply(car, R"({"BodyPaint": [{"PaintColor": "FF0000FF", "Metallic": 0.5}], "WindshieldColor": "00FF0080",
        "WheelCamber": {"x": 1, "y": 7}, "AxleWidth": {"y": 0.05}, "Suspension": {"y": 0.3}, "WheelsSmokeColor": "0000FFFF",
        "WheelCustoms": [{}, {"RimSize": 22, "RimColor": "FFFF00FF", "SelectedBrakeDisk": 11, "SelectedTireTexture": 3}],
        "Decals": {"DecalsList": [{"Index": 4, "Position": {"y": 2}, "HexColor": "FF00FF"}]},
        "FrontGlassWritingValue": "oh shit", "LicensePlateValue": "0_DRIFT"})"));

    EXPECT_EQ(car.BodyPaints.back()->Color, (Color{1, 0, 0}));
    EXPECT_EQ(car.BodyPaints.back()->Metallic, 0.5f);
    EXPECT_NE(other.BodyPaints.back()->Color, (Color{1, 0, 0}));
    EXPECT_EQ(car.WindowGlassMat->Color, (Color{0, 1, 0}));
    // The record's alpha of 80 is still reported here, although the glass material's colour equals
    // plain green.
    EXPECT_EQ(car.WindshieldColor().ToHex(), "00FF0080");

    EXPECT_EQ(extra.camber, 7);
    // The wheel moves outwards by the rear value of 0.05, which for this one is towards -x.
    EXPECT_FLOAT_EQ(extra.Node().LocalPosition().x, originX - 0.05f);
    EXPECT_EQ(extra.wheelCollider().SuspensionDistance, 0.3f);
    // Half the rim plus the tyre's side wall: 22 × 0.0254 / 2 = 0.2794 m, and 0.144 m from the
    // tyre sizes that the record leaves at their defaults.
    EXPECT_NEAR(extra.wheelCollider().Radius, 0.4234f, 1e-4f);
    for (const TolvexCarControllerWheelCollider* wheel : car.CarController->allWheelColliders()) {
        EXPECT_EQ(wheel->allWheelParticles.at(0)->StartColor, (Color{0, 0, 1})) << wheel->Node().Name;
    }
    const auto& generator = *car.CarController->ExtraRearWheelsTransform[0]->Get<CustomWheelGenerator>();
    EXPECT_EQ(generator.RimRenderer().SharedMaterial()->Color, (Color{1, 1, 0}));
    // The disks lie in a grid of 4 × 4, counted from the top left, while offsets count from the
    // bottom. Index 11 is row 2, column 3, so x = 3 / 4 and y = 1 - 3 / 4.
    EXPECT_EQ(generator.BrakeDiskRenderer().SharedMaterial()->Offset, Vec2(0.75f, 0.25f));
    // The tyre textures lie side by side, each a fifth of the width: 3 × 0.2 = 0.6.
    EXPECT_EQ(generator.Tire->SharedMaterial()->Offset, Vec2(0.6f, 0));
    // The first WheelCustoms entry is empty, so the rims in front keep their own colour.
    EXPECT_NE(car.FrontAxle().RimMaterial->Color, (Color{1, 1, 0}));

    EXPECT_EQ(car.DecalsManager->Projectors[0]->uv1RectangleIndex, 4);
    EXPECT_EQ(car.GlassWritingScript->FrontGlassText->Text(), "oh ****");
    // Another player's record need not keep to what our input lets through.
    EXPECT_EQ(GlassWritingContainer::DisplayForm("\u202EKing\U0001F451", *car.GlassWritingScript->FrontGlassText),
              "King");
    // Masking applies to the displayed text alone. The record keeps what was written, so that
    // saving or sending it loses nothing.
    EXPECT_EQ(car.CarCustomData->FrontGlassWritingValue, "oh shit");
    // The record has no text for the rear window, and the object for it is switched off.
    EXPECT_FALSE(car.GlassWritingScript->RearGlassText->Node().IsActive());
    EXPECT_EQ(PlateOn(*car.FrontLicensePlate), "0_DRIFT");
}

TEST_F(CarCustomizationTest, SettersChangeTheRecordAndRefuseBadIndices) {
    CarCustomization& car = MakeCar();
    // Index 0 is valid later on, but a car without a record has no paint entries yet, so it is
    // refused as well.
    car.SetBodyColor(kWhite, 0);
    EXPECT_TRUE(Logged("Body part index is out of bounds.")) << "before the first apply";
    ASSERT_TRUE(Apply(car, "{}"));
    const CarCustomData& record = *car.CarCustomData;

    car.SetBodyColor(kWhite, 1);
    EXPECT_EQ(record.BodyPaint.at(1)->PaintColor, "FFFFFFFF");
    // Part 2 was not set and still has its default, which shows that the index reached one part
    // alone.
    EXPECT_EQ(record.BodyPaint.at(2)->PaintColor, "000000FF");
    car.SetBodyColorSmoothness(0.25f, CarCustomization::kAllParts);
    EXPECT_EQ(car.GetBodyPaintSmoothness(2), 0.25f);
    // An index of -2 is refused just like one past the end, and is not taken for kAllParts.
    for (const int index : {-2, 99}) {
        car.SetBodyColorMetallic(1, index);
        EXPECT_TRUE(Logged("Body part index is out of bounds."));
    }
    // The getter does not fail on a bad index either: it logs and returns 0.85.
    EXPECT_EQ(car.GetBodyPaintMetallic(99), 0.85f);
    EXPECT_TRUE(Logged("Body part index is out of bounds."));

    car.SetFrontRimSize(24);
    car.SetFrontBrakeDisk(5);
    // A bad index does not keep the disk chosen before. It goes back to 0, the top left picture at
    // (0, 0.75), where disk 5 would sit at (0.25, 0.5).
    car.SetFrontBrakeDisk(99);
    EXPECT_TRUE(Logged("Brake disk index is out of bounds! Setting it back to 0. "));
    EXPECT_EQ(record.WheelCustoms[0]->RimSize, 24);
    // The rear axle has its own entry and stays at 18 while the front one changes.
    EXPECT_EQ(record.WheelCustoms[1]->RimSize, 18);
    // The rim of 24 gives 24 × 0.0254 / 2 = 0.3048 m, and the side wall adds 0.144 m.
    EXPECT_NEAR(car.CarController->FrontRightWheelCollider->wheelCollider().Radius, 0.4488f, 1e-4f);
    EXPECT_EQ(car.FrontAxle().BrakeDiskMaterial->Offset, Vec2(0, 0.75f));
}

// A record may come from another player: one bad entry costs that entry, and everything after it still applies.
TEST_F(CarCustomizationTest, ABadEntryIsRepairedOrLeftOutAndTheRestApplies) {
    // A fault is one member of a record, paired with text that the log must then contain. The
    // numbers probe different limits: 1e39 is beyond a float's largest value of about 3.4e38,
    // while 1e38 still fits and has to be refused for its size.
    const struct {
        const char* fault;
        const char* logged;
    } cases[] = {
        {R"("WheelCustoms": [{"SelectedRim": 99}, {"SelectedRim": -1}])", "There is no rim -1"},
        {R"("WheelCustoms": [{}])", "lacks the wheels of an axle"},
        {R"("BodyPaint": [])", "The record has no paint"},
        {R"("WheelCustoms": [{"RimSize": 0, "TireProfile": 2000000000}, {}])", "TireProfile is not usable"},
        {R"("Suspension": {"x": -1})", "Suspension is not usable"},
        {R"("AxleWidth": {"x": 1e38})", "AxleWidth is not usable"},
        {R"("Decals": {"DecalsList": [{"Index": 1}, {"Index": 9999}, {"Index": -2}, {"Index": 2}]})",
         "Decal 2 has no picture -2"},
        {R"("Decals": {"DecalsList": [{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}]})", "count: 21"},
        {R"("Decals": {"DecalsList": [{"ScreenOffset": {"x": 1e39}, "CameraPosition": {"Distance": -1e39}}]})",
         "A decal's camera Distance is not usable"},
    };
    for (auto [fault, logged] : cases) {
        CarCustomization& car = MakeCar();
        // The fault is placed first, so that the writing and the plate come after it in the
        // record. Doubled braces stand for single ones in the format.
        const auto record =
            fmt::format(R"({{{}, "FrontGlassWritingValue": "Ok", "LicensePlateValue": "0_DRIFT"}})", fault);
        EXPECT_TRUE(Apply(car, record)) << fault;
        EXPECT_TRUE(Logged(logged)) << fault;
        // Gives physics a few steps with the repaired values. A bad radius or suspension that got
        // through could show up in the car's position, which is checked below.
        RunFrames(5);
        EXPECT_EQ(car.FrontGlassTextValue(), "Ok") << fault;
        EXPECT_EQ(PlateOn(*car.RearLicensePlate), "0_DRIFT") << fault;
        // Whatever the record held, the repaired list has one entry for each of the two axles.
        EXPECT_EQ(std::ssize(car.CarCustomData->WheelCustoms), 2) << fault;
        EXPECT_TRUE(IsFinite(car.Node().Position())) << fault;
        car.Node().DestroyNow();
    }
}

TEST_F(CarCustomizationTest, ADecalThatTheCarCannotShowLeavesTheOthersShown) {
    CarCustomization& car = MakeCar();
    // Adds up the vertices of the meshes below the decals' manager, as a measure of how much is
    // really shown.
    const auto vertices = [&car] {
        std::size_t count = 0;
        for (const MeshRenderer* renderer : car.DecalsManager->Node().GetAllInChildren<MeshRenderer>()) {
            if (renderer->Mesh) count += renderer->Mesh->Data().Vertices.size();
        }
        return count;
    };
    const auto decal = [](int index) { return fmt::format(R"({{"Index": {}, "Position": {{"y": 2}}}})", index); };
    const std::string good = decal(1);
    const std::string bad = decal(9999);
    ASSERT_TRUE(Apply(car, fmt::format(R"({{"Decals": {{"DecalsList": [{}]}}}})", good)));
    // What a single good decal yields on this car is the unit for the comparison below.
    const std::size_t alone = vertices();
    ASSERT_GT(alone, 0);
    EXPECT_TRUE(Apply(car, fmt::format(R"({{"Decals": {{"DecalsList": [{}, {}, {}]}}}})", good, bad, good)));
    // Twice the count of one decal means that the bad one added nothing, that the good one after
    // it was still built, and that the decal of the first record was removed. Had it stayed, the
    // count would be three times as large.
    EXPECT_EQ(vertices(), 2 * alone);
}

TEST_F(CarCustomizationTest, AnAssetIsLoadedOnceAndAMissingOneIsNotLookedForAgain) {
    const auto rim = CarCustomization::LoadAsset<Template>("Rims/Rim-1");
    ASSERT_TRUE(rim);
    EXPECT_EQ(CarCustomization::LoadAsset<Template>("Rims/Rim-1"), rim);
    // The path is already loaded as a Template. Asking for another type must give nothing, and not
    // the cached object under a wrong type.
    EXPECT_FALSE(CarCustomization::LoadAsset<Material>("Rims/Rim-1")) << "it is no material";

    EXPECT_FALSE(CarCustomization::LoadAsset<Template>("Rims/Rim-0"));
    // The file appears after the first miss. Assets can load it from now on, but LoadAsset
    // remembers the miss and keeps giving nothing, so the order of these steps matters.
    AddContent("templates/Rims/Rim-0.json", "{}");
    ASSERT_TRUE(Assets::TryLoad<Template>("Rims/Rim-0"));
    EXPECT_FALSE(CarCustomization::LoadAsset<Template>("Rims/Rim-0"));
}

TEST_F(CarCustomizationTest, SavingWritesThisCarsOwnEntryAndRefreshesTheSelectedCar) {
    DataManager::LoadData();
    DataManager::AddCar("Hatch", false);
    // A copy and not the profile's own entry, so the check further down proves that saving updates
    // the selected car as well.
    CarSpawner::SelectedCar = PlayerCar::Copy(*DataManager::FindCar("Hatch"));
    // The profile holds the Hatch but not the Suv, so the second save must leave no trace.
    for (const char* id : {"Hatch", "Suv"}) {
        CarCustomization& car = MakeCar(id);
        Apply(car, fmt::format(R"({{"LicensePlateValue": "0_{}"}})", id));
        car.SaveAll();
    }
    // Loads the profile again, so that the checks read what was saved and not what was still in
    // memory.
    DataManager::LoadData();
    ASSERT_TRUE(DataManager::OwnsACar("Sedan") && DataManager::OwnsACar("Hatch"));
    // The Sedan was not saved here and keeps the default plate, so the Hatch's record went to the
    // Hatch's entry alone.
    EXPECT_EQ(DataManager::FindCar("Sedan")->CustomData->LicensePlateValue, "0_TOLVEX");
    EXPECT_EQ(DataManager::FindCar("Hatch")->CustomData->LicensePlateValue, "0_Hatch");
    EXPECT_EQ(CarSpawner::SelectedCar->CustomData->LicensePlateValue, "0_Hatch");
    EXPECT_FALSE(DataManager::OwnsACar("Suv"));
}

class CarSpawnerTest : public GameTest {
protected:
    CarSpawnerTest() {
        Build(R"({"PlayerSpawnPoints": {"SpawnPoints": [{"CarPoint": "Car", "CharacterPoint": "Walker"}]},
                  "children": {"Car": {"position": [10, 0, 20]}, "Walker": {"position": [0, 0, 5]}}})");
        // Turns the names of the JSON into the scene's objects. The car's point and the
        // character's lie apart, so the tests can tell on which of them a car stands.
        point = Common::PlayerSpawnPoints::SetActiveSpawnPoint(0);
    }

    /// Spawning runs on game time, so unlike `SteppedTest::Finish` this gives up after ten seconds of it.
    template <class T>
    static T Finish(const Task<T>& task) {
        EXPECT_TRUE(RunUntil([&] { return !task.IsRunning(); }));
        return task.Result();
    }

    CarSpawner& spawner = *CarSpawner::Instance();
    Common::SpawnPoint point;
};

TEST_F(CarSpawnerTest, TheSelectedCarEndsUpOnTheSpawnPointWithItsOwnRecord) {
    // The id and the record differ on purpose: a Hatch with the Suv's defaults. The rim size of 20
    // checked below must then come from the record handed over.
    CarSpawner::SelectedCar = std::make_shared<PlayerCar>(PlayerCar{"Hatch", CarCustomData::GetDefaultData("Suv")});
    const Task<> spawning = spawner.SpawnPlayerCar(false, true);
    // The flag is up as soon as the call returns, before a frame has run.
    EXPECT_TRUE(spawner.IsLoadingCar);
    Finish(spawning);
    const Ref<CarCustomization> first = spawner.CurrentCar;
    EXPECT_FALSE(spawner.IsLoadingCar || first->Node().Get<RigidBody>()->IsKinematic);
    EXPECT_THAT(first->Node().Position(), IsNear(Vec3(10, 0, 20), 0.01f));
    // Compares pointers: the car works on the selected car's own record and not on a copy.
    EXPECT_EQ(first->CarCustomData, CarSpawner::SelectedCar->CustomData);
    EXPECT_EQ(first->FrontRimSize(), 20);

    // With true as the second argument a car that is already there is kept, so its id stays the
    // same. With false it is replaced, and the reference to the first one becomes empty.
    Finish(spawner.SpawnPlayerCar(false, true));
    EXPECT_EQ(spawner.CurrentCar.Id(), first.Id());
    Finish(spawner.SpawnPlayerCar(false, false));
    EXPECT_TRUE(spawner.CurrentCar && !first);
}

TEST_F(CarSpawnerTest, ANetworkedCarTakesItsRecordAlongAndClearsTheFlagOnceDressed) {
    const auto record = CarCustomData::GetDefaultData("Hatch");
    record->LicensePlateValue = "0_ROOM";
    CarSpawner::SelectedCar = std::make_shared<PlayerCar>(PlayerCar{"Hatch", record});
    spawner.IsLoadingCar = true;
    Finish(spawner.SpawnPlayerCar(true, false));
    // Looked up in the scene, because a networked car is not entered as CurrentCar, as the end of
    // this part confirms.
    const Ref<CarCustomization> car = Scenes::FindFirst<CarCustomization>();
    ASSERT_TRUE(car);
    const auto data = CarInstantiationData::FromValues(car->Node().Get<NetworkView>()->CreationData());
    // The record travels as JSON text in the creation data of the car's NetworkView.
    EXPECT_EQ(data.CustomDataJson, ToJson(*record).Dump());
    EXPECT_FALSE(data.IsBot);
    EXPECT_EQ(data.NickName, Network::LocalPlayer()->NickName);
    EXPECT_THAT(car->Node().Position(), IsNear(Vec3(10, 0, 20), 0.01f));

    // The task ends once the car exists, but its record is applied a little later. Whoever needs a
    // dressed car has to wait for the flag and not for the task.
    EXPECT_TRUE(spawner.IsLoadingCar) << "until the record has been applied";
    ASSERT_TRUE(RunUntil([&] { return !spawner.IsLoadingCar; }, 0.1f));
    EXPECT_EQ(car->CarCustomData, record);
    EXPECT_EQ(car->LicensePlateValue(), "0_ROOM");
    EXPECT_FALSE(spawner.CurrentCar);

    // Raised by hand, to show that a failed creation takes it down again.
    spawner.IsLoadingCar = true;
    Finish(spawner.CreateNetworkedCar("Rocket", nullptr, point.CarPoint));
    EXPECT_TRUE(Logged("[GarageCarSpawner] No such car, uidRocket"));
    EXPECT_FALSE(spawner.IsLoadingCar);
}

TEST_F(CarSpawnerTest, TheCarIsSolidOnlyOnceItStandsOnItsOwnPoint) {
    // Casts a ray from five units above the place straight down to it, so it hits whatever
    // collider covers the place up to that height.
    const auto isSolidAt = [](const Vec3& place) { return Physics::Raycast(place + kUp * 5.0f, -kUp, 5).has_value(); };
    const Task<bool> creation = spawner.CreatePlayerCar("Sedan", point.CarPoint, point.CharacterPoint, nullptr, true);
    while (creation.IsRunning()) {
        RunFrames(1);
        // Checked after every frame of the creation: the car must not become an obstacle on the
        // character's point at any stage.
        EXPECT_FALSE(isSolidAt(point.CharacterPoint->Position()));
    }
    // Lets the finished car's colliders take part in physics before the ray looks for them.
    RunFrames(2);
    EXPECT_TRUE(isSolidAt(point.CarPoint->Position()));
}

TEST_F(CarSpawnerTest, EveryFailureGivesNoCarAndClearsTheFlag) {
    EXPECT_FALSE(Finish(spawner.CreatePlayerCar("Rocket", point.CarPoint, nullptr, nullptr, true)));
    EXPECT_TRUE(Logged("[GarageCarSpawner] No such car, uid: Rocket"));
    EXPECT_FALSE(Finish(spawner.CreatePlayerCar("Sedan", nullptr, nullptr, nullptr, true)));
    EXPECT_TRUE(Logged("There is no spawn point"));
    // Puts an empty object in place of the Suv's template, so that loading works and the failure
    // comes from the missing component.
    AddContent("templates/Player-Cars/Suv.json", "{}");
    EXPECT_FALSE(Finish(spawner.CreatePlayerCar("Suv", point.CarPoint, nullptr, nullptr, true)));
    EXPECT_TRUE(Logged("has no CarCustomization"));

    const Task<bool> interrupted = spawner.CreatePlayerCar("Sedan", point.CarPoint, nullptr, nullptr, true);
    // Waits until the car is in the scene while its task still runs. Destroying it then hits the
    // task midway, and it has to end with false without using the lost car.
    ASSERT_TRUE(RunUntil([] { return Scenes::FindFirst<CarCustomization>() != nullptr; }));
    Scenes::FindFirst<CarCustomization>()->Node().DestroyNow();
    EXPECT_FALSE(Finish(interrupted));
    // The flag is down and no car is held, so after a failure another car can be spawned.
    EXPECT_FALSE(spawner.IsLoadingCar || spawner.CurrentCar);
}

}  // namespace
}  // namespace Ovyn::CarCustomization
