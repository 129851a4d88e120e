/*
 * Loads the game's shipped content and checks that it fits together: scenes, models, images, cars
 * and the records of the bots' cars. Most tests walk a catalogue or a folder listing, so new
 * content is covered without a change here. Cars go through Dressed, which builds one and applies
 * a record, and then through the Expect helpers, which examine the finished object. Several loads
 * have no check of their own and rely on a logged error to fail the test.
 */
#include "engine/core/Assets.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/scene/Documents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/customization/CarCustomization.h"
#include "game/customization/decals/DecalsRuntime.h"
#include "game/customization/wheels/CustomWheelGenerator.h"
#include "game/play/bots/GameBotsData.h"
#include "game/profile/GameCars.h"
#include "game/profile/setup/GameInstance.h"
#include "game/profile/setup/GameResources.h"
#include "game/screens/modes/lobby/GameModsManager.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "game/vehicle/tools/TolvexCarCheckUp.h"
#include "support/GameTest.h"

// A reference that does not resolve is a logged error, which fails a test.
namespace Ovyn {
namespace {

using testing::Each;
using testing::IsEmpty;
using Customization = CarCustomization::CarCustomization;

class ContentTest : public GameTest {
protected:
    /// A car of the catalogue, with the record applied.
    static SceneObject& Dressed(const CarInfo& info, std::shared_ptr<CarCustomization::CarCustomData> record) {
        SceneObject& car = *Instantiate(info.Path);
        bool isApplied = false;
        // Applying reports back through a callback, which writes to a local variable here. It
        // therefore has to come within the three frames run below.
        car.Get<Customization>()->ApplySaveData(std::move(record), [&] { isApplied = true; });
        RunFrames(3);
        EXPECT_TRUE(isApplied);
        return car;
    }

    // Most of these calls list offending parts, so an empty list is a pass. HaveWrongOverride is
    // the other way round despite its name: each of its entries has to be true.
    static void ExpectPassesCheckUp(const SceneObject& car) {
        const auto& controller = *car.Get<TolvexCarControllerV>();
        EXPECT_TRUE(TolvexCarCheckUp::HaveCollider(car));
        EXPECT_THAT(TolvexCarCheckUp::GetMeshColliders(car), IsEmpty());
        EXPECT_THAT(TolvexCarCheckUp::GetSphereColliders(car), IsEmpty());
        EXPECT_THAT(TolvexCarCheckUp::GetWheelColliders(car), IsEmpty());
        EXPECT_THAT(TolvexCarCheckUp::IncorrectConfiguration(controller), IsEmpty());
        EXPECT_THAT(TolvexCarCheckUp::HaveWrongOverride(controller), Each(true));
        EXPECT_FALSE(TolvexCarCheckUp::HaveWrongAxis(car, std::array<const SceneObject*, 1>{car.Find("Body")}));
    }

    static void ExpectCanBeCustomized(const SceneObject& car, const CarInfo& info) {
        const Customization& customization = *car.Get<Customization>();
        EXPECT_EQ(customization.CarId, info.CarId);
        // Compares the material object itself, not its looks: the first paint has to be the very
        // material that the body shares, or a skin put onto that paint would not show on the body.
        EXPECT_EQ(customization.BodyPaints.at(0), car.Find("Body")->Get<MeshRenderer>()->SharedMaterial())
            << "a skin goes onto the first paint";
        EXPECT_TRUE(customization.WindowGlassMat && customization.GlassWritingScript);
        // Each plate holder has to carry exactly one plate.
        EXPECT_TRUE(customization.FrontLicensePlate->ChildCount() == 1 &&
                    customization.RearLicensePlate->ChildCount() == 1);
        // There must be a projector for each decal that the settings allow; spare ones do no harm.
        EXPECT_GE(std::ssize(customization.DecalsManager->Projectors),
                  CarCustomization::CustomizationSettings::Instance()->MaxAllowedDecals);
    }

    /// The template's radius is the one that the arches were cut for.
    static void ExpectWheelsFitTheArches(const SceneObject& car, const CarInfo& info) {
        // Read from the template and not from the car, whose wheels may have been changed by the
        // record. Inactive wheels are included, so that the count is complete.
        const auto made = Assets::Load<Template>(info.Path)->Root().GetAllInChildren<WheelCollider>(Inactive::Include);
        const auto wheels = car.GetAllInChildren<CarCustomization::CustomWheelGenerator>();
        // Equal counts also protect the loop below: if the template has no wheels there is nothing
        // to loop over, and front() is not called on an empty list.
        ASSERT_EQ(wheels.size(), made.size());
        // All wheels are held to the radius of the template's first one, within 0.002.
        for (const auto* wheel : wheels) EXPECT_NEAR(wheel->TireRadius, made.front()->Radius, 0.002f);
    }
};

// Building alone is most of the test, as a reference that fails to resolve is logged. The scene is
// made directly from its name and taken down again before the next.
TEST_F(ContentTest, EverySceneIsBuiltWithAllThatItUses) {
    for (const std::string& name : Assets::List("scenes", ".json")) {
        Scene scene(name);
        Documents::BuildScene(scene);
        EXPECT_FALSE(scene.Roots().empty()) << name;
        scene.DestroyObjects();
        RunFrames(1);  // destroyed objects point at their scene until the frame ends
    }
}

TEST_F(ContentTest, WhatCodeAsksForByNameLoads) {
    for (const char* path : {"Main-Character", "Crown", "Crown-Arrow", "Tire"})
        EXPECT_TRUE(Assets::Load<Template>(path));
    // The renderer has to sit on the root of a rim's template; one on a child would not be found
    // here.
    for (const std::string& rim : CarCustomization::CustomizationSettings::Instance()->RimPaths) {
        EXPECT_TRUE(Assets::Load<Template>(rim)->Root().Get<MeshRenderer>()) << rim;
    }
    EXPECT_TRUE(GameInstance::Instance() && GameResources::Instance());
    // Only looks for the scene's file, since building the scenes is tested above.
    for (const auto& mode : GameModsManager::Instance()->Mods)
        EXPECT_TRUE(Assets::FindFile("scenes", mode.MapScene, ".json"));
}

TEST_F(ContentTest, EveryModelAndImageLoads) {
    for (const std::string& path : Assets::List("images", ".png")) EXPECT_TRUE(Assets::Load<Texture>(path)) << path;
    for (const std::string& path : Assets::List("models", ".glb")) {
        const auto model = Assets::Load<Model>(path);
        for (const auto& [name, mesh] : model->Meshes) {
            EXPECT_TRUE(mesh->IsSound()) << path << " " << name;
            // Far may be missing, but where it exists it has to have as many submeshes as the near
            // mesh.
            if (mesh->Far) EXPECT_EQ(mesh->Far->SubMeshCount(), mesh->SubMeshCount()) << path << " " << name;
        }
    }
}

// Each car wears its default record here, and is destroyed before the next one is built so that
// they do not meet.
TEST_F(ContentTest, EveryCarIsSoundAndCanBeCustomized) {
    for (const CarInfo& info : GameCars::Instance()->CarList) {
        SCOPED_TRACE(info.CarId);
        SceneObject& car = Dressed(info, CarCustomization::CarCustomData::GetDefaultData(info.CarId));
        ExpectPassesCheckUp(car);
        ExpectCanBeCustomized(car, info);
        ExpectWheelsFitTheArches(car, info);
        EXPECT_TRUE(info.PreviewImage());
        // A skin needs both its texture and a preview picture, looked up by the same name.
        for (const std::string& skin : info.SkinTextures) {
            EXPECT_TRUE(GameCars::GetSkinTexture(skin) && GameCars::GetCarPreview(skin)) << skin;
        }
        car.DestroyNow();
    }
}

TEST_F(ContentTest, EveryBotsCarCanBeBuilt) {
    for (const auto& [carId, record] : GameBotsData::Instance()->CarsCustomData) {
        SCOPED_TRACE(carId);
        const CarInfo* info = GameCars::GetCar(carId);
        // Stops the test at an unknown car, because the pointer is dereferenced right after.
        ASSERT_TRUE(info);
        // Applying takes over the record it is given, so it gets a copy and the shared table of
        // the bots keeps its own.
        SceneObject& car = Dressed(*info, CarCustomization::CarCustomData::Copy(record));
        ExpectWheelsFitTheArches(car, *info);
        car.DestroyNow();
    }
}

}  // namespace
}  // namespace Ovyn
