/*
 * Runs the play scene and checks what the player sees: the dashboard, the name tags over other
 * targets and the touch steering wheel. The scene tests wait in SetUp until the player's car has
 * its script, then set figures or place targets by hand, run a few frames and read the interface.
 * Name tags pass through several rules: they follow a target, stay on the screen, keep below the
 * banners and move apart from each other. The spreading of tags and the steering wheel are tested
 * without the play scene.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/settings/GameSettings.h"
#include "game/customization/CarSpawner.h"
#include "game/play/car/CarController.h"
#include "game/play/hud/CarDashboard.h"
#include "game/play/hud/GameplayUI.h"
#include "game/play/hud/RemotePlayerIdUI.h"
#include "game/play/hud/UISteeringWheelController.h"
#include "game/play/prompts/InGameRewardedPopup.h"
#include "game/profile/PlayerData.h"
#include "game/profile/setup/GameManager.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

using VehicleController::CarController;

/// The play scene, with the player on foot beside the car.
class HudTest : public GameTest {
protected:
    void SetUp() override {
        Instantiate("Screens/Overlays");
        // The car and the map are chosen before the load, so that the scene finds them when it
        // starts.
        CarSpawner::SelectedCar = std::make_shared<PlayerCar>(PlayerCar{.CarId = "Sedan"});
        GameManager::SelectedMap = "Arena";
        Scenes::Load("Gameplay");
        // The car can exist before its script does, so both are awaited; an assertion here also
        // keeps the test body from running on a half-built scene.
        ASSERT_TRUE(RunUntil([] { return CarController::LocalPlayerCar && CarController::LocalPlayerCar->CarScript; }));
        RunFrames(10);
        hud = GameplayUI::Instance();
    }

    Ref<GameplayUI> hud;
};

TEST_F(HudTest, TheDashboardShowsTheCarsFigures) {
    hud->EnableCarMode(CarController::LocalPlayerCar->Node(), /*isDriver=*/true);
    CarDashboard& dashboard = *CarDashboard::Instance();
    TolvexCarControllerV& car = *CarController::LocalPlayerCar->CarScript;
    car.SetEnabled(false);  // so that the figures stay as they are set
    car.speed = 200;

    // The needle turns one degree for 31 rpm, so 620 rpm is 20 degrees. The fill is no fixed share
    // of that, as its full arc differs along the scale: 20 / 195.74 is about 0.102, while 40 / 240
    // is about 0.167.
    for (const auto& [angle, fullArc] :
         {std::pair{20.0f, 195.74f}, {30, 293.25f}, {40, 240}, {100, 282}, {150, 293.25f}}) {
        car.engineRPM = angle * 31;
        RunFrames(5);
        // DeltaAngle brings the angle into a signed range, since a needle at -20 may be read back
        // as 340.
        EXPECT_NEAR(DeltaAngle(0, dashboard.RpmNeedle->LocalEulerAngles().z), -angle, 0.01f);
        EXPECT_NEAR(dashboard.RpmFill->FillAmount, angle / fullArc, 1e-4f);
    }
    // 200 km/h is about 124.3 mph, shown without its fraction.
    for (const auto& [unit, start] : {std::pair{SpeedUnits::KMH, "200\n"}, {SpeedUnits::MPH, "124\n"}}) {
        GameSettings::SetSpeedUnit(unit);
        RunFrames(5);
        EXPECT_THAT(dashboard.SpeedLabel->Text(), testing::StartsWith(start));
    }
    car.currentGear = 2;
    // A gear change outranks the direction, so N is shown even in reverse. Gears are counted from
    // zero, which makes gear 2 read as 3, and a direction of 0 still shows the gear.
    for (const auto& [changing, direction, gear] : {std::tuple{true, -1, "N"}, {false, -1, "R"}, {false, 0, "3"}}) {
        car.changingGear = changing;
        car.direction = direction;
        RunFrames(5);
        EXPECT_EQ(dashboard.GearLabel->Text(), gear);
    }

    const Frame& tank = Frame::Of(*dashboard.NosFill->Node().Parent());
    // The width is taken before the reward, which makes the tank itself wider by 70.
    const float width = tank.Size().x;
    car.NoS = 10;
    car.NosMaxAmount = 40;
    InGameRewardedPopup::OnUserWatchedRewardedN2o.Raise();
    RunFrames(5);
    EXPECT_EQ(car.NoS, 20);
    EXPECT_EQ(dashboard.NosFill->FillAmount, 0.25f);
    EXPECT_EQ(tank.Size().x, width + 70);
}

TEST_F(HudTest, WhatIsNoCarLeavesThePlayerOnFoot) {
    hud->EnableCarMode(SceneObject::Create("Bench"), /*isDriver=*/true);
    EXPECT_TRUE(Logged("Invalid Car Target (Bench)."));
    EXPECT_FALSE(hud->IsInCar());
    EXPECT_TRUE(hud->CharacterUI->IsActive());
}

TEST_F(HudTest, ANameTagRidesOverItsTargetWhileThatIsNearAndInFront) {
    RunFor(1);  // the camera comes to rest
    const Camera& camera = *hud->CurrentCamera();
    SceneObject& target = SceneObject::Create("Target");
    Common::UI::RemotePlayerIdUI& tag = *hud->CreateNameTag();
    // No badge has the number 77, so the tag must hide its badge image.
    tag.SetTarget(&target, "Salem", kWhite, static_cast<Badges>(77), 2, {0, 35, 0});
    EXPECT_FALSE(tag.PlayerBadge->IsEnabled());

    // The limit lies at 110 metres, and a target behind the camera is hidden at any of these
    // distances. The shown case comes last because the position check below needs a visible tag.
    for (const auto& [ahead, isShown] : {std::pair{110.1f, false}, {-20, false}, {109.9f, true}}) {
        target.SetPosition(camera.Node().Position() + camera.Node().Forward() * ahead);
        RunFrames(2);
        EXPECT_EQ(tag.Root->IsActive(), isShown) << ahead;
    }
    const Vec2 overhead(camera.WorldToScreen(target.Position() + kUp * 2.0f));
    EXPECT_THAT(tag.Node().Position(), IsNear(Vec3(overhead + Vec2(0, 50), 0), 1.0f));

    // The tag still follows this target when it is destroyed, and must hide.
    target.Destroy();
    RunFrames(2);
    EXPECT_FALSE(tag.Root->IsActive());
}

TEST_F(HudTest, ANameTagStaysWholeOnTheScreenAndBelowTheTopBanners) {
    RunFor(1);
    const Camera& camera = *hud->CurrentCamera();
    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition(camera.Node().Position() + camera.Node().Forward() * 20.0f);
    Common::UI::RemotePlayerIdUI& tag = *hud->CreateNameTag();
    const Rect screen = Frame::Of(hud->Node()).ScreenRect();
    const auto isInside = [](const Rect& inner, const Rect& outer) {
        return inner.Min().x >= outer.Min().x && inner.Min().y >= outer.Min().y && inner.Max().x <= outer.Max().x &&
               inner.Max().y <= outer.Max().y;
    };

    // Far past each edge, and once where it belongs, which nothing moves.
    for (const Vec3& offset : {Vec3(-5000, 35, 0), Vec3(5000, 35, 0), Vec3(0, 5000, 0), Vec3(0, -5000, 0), Vec3(0)}) {
        tag.SetTarget(&target, "Salem Al-Harthi", kWhite, Badges::Badge_3, 2, offset);
        RunFrames(2);
        ASSERT_TRUE(tag.Root->IsActive());
        EXPECT_TRUE(isInside(Frame::Of(*tag.Root).ScreenRect(), screen)) << offset.x << ", " << offset.y;
        // The badge is checked separately because the frame of the root need not enclose it.
        EXPECT_TRUE(isInside(Frame::Of(*tag.PlayerBadge).ScreenRect(), screen)) << offset.x << ", " << offset.y;
    }
    const Vec2 overhead(camera.WorldToScreen(target.Position() + kUp * 2.0f));
    EXPECT_THAT(tag.Node().Position(), IsNear(Vec3(overhead + Vec2(0, 50), 0), 1.0f));

    SceneObject& banner = Build(R"({"Frame": {"Anchor": "TopEdge", "Size": [0, 300]}, "TopBanner": {}})", "Banner");
    banner.SetParent(&hud->Node(), /*keepWorldPose=*/false);
    // The offset pushes the tag hard against the top, where the banner now lowers the limit.
    tag.SetTarget(&target, 0, {0, 5000, 0});
    RunFrames(2);
    const Rect below = Frame::Of(banner).ScreenRect();
    // Screen y grows upwards, so the badge's upper edge must lie below the banner's lower one.
    EXPECT_LT(Frame::Of(*tag.PlayerBadge).ScreenRect().Max().y, below.Min().y);
    EXPECT_GT(Frame::Of(*tag.Root).ScreenRect().Min().y, screen.Min().y);

    banner.SetActive(false);
    RunFrames(2);
    // The banner's rectangle was stored while it was visible, and the badge now reaches into that
    // space.
    EXPECT_GT(Frame::Of(*tag.PlayerBadge).ScreenRect().Max().y, below.Min().y) << "a hidden banner leaves room";
}

// Tags are listed from the nearest, are 48 high and keep a gap of 6. With room above, a tag at 110
// rises to 100 + 48 + 6 = 154, a shift of 44. A ceiling of 148 leaves no such room, so the next
// ones go down by 54 and 108. In the last case 154 is taken and the next place, 208, would end at
// 256, over the ceiling of 250, so the third tag goes under at 46.
TEST(NameTags, AFartherTagRisesOverANearerOneOrGoesUnderItWhereThereIsNoRoom) {
    const auto at = [](float y, float ceiling) { return Common::UI::NameTagBox{{0, y, 200, 48}, ceiling}; };
    const struct {
        const char* name;
        std::vector<Common::UI::NameTagBox> tags;
        std::vector<float> shifts;
    } cases[] = {
        {"apart", {at(100, 1000), at(200, 1000)}, {0, 0}},
        {"room above", {at(100, 1000), at(110, 1000)}, {0, 44}},
        {"under a banner", {at(100, 148), at(100, 148), at(100, 148)}, {0, -54, -108}},
        {"the room above is taken", {at(100, 1000), at(154, 250), at(100, 250)}, {0, 0, -54}},
    };
    for (const auto& [name, tags, shifts] : cases) {
        EXPECT_EQ(Common::UI::SpreadNameTags(tags, 6), shifts) << name;
    }
}

TEST_F(HudTest, FarTagsThatTheBannerHoldsDownStackUnderItInsteadOfCoveringEachOther) {
    RunFor(1);
    const Camera& camera = *hud->CurrentCamera();
    SceneObject& banner = Build(R"({"Frame": {"Anchor": "TopEdge", "Size": [0, 300]}, "TopBanner": {}})", "Banner");
    banner.SetParent(&hud->Node(), /*keepWorldPose=*/false);
    std::vector<Common::UI::RemotePlayerIdUI*> tags;
    // The tags are not created in order of distance, so a stack in order of creation would fail
    // the checks at the end.
    for (const float ahead : {90.0f, 60.0f, 100.0f}) {
        SceneObject& target = SceneObject::Create("Target");
        target.SetPosition(camera.Node().Position() + camera.Node().Forward() * ahead);
        tags.push_back(hud->CreateNameTag());
        tags.back()->SetTarget(&target, "Salem Al-Harthi", kWhite, Badges::Badge_3, 2, {0, 5000, 0});
    }
    RunFrames(2);

    const float bannerBottom = Frame::Of(banner).ScreenRect().Min().y;
    std::vector<float> tops;
    for (const auto* tag : tags) {
        ASSERT_TRUE(tag->Root->IsActive());
        const Rect name = Frame::Of(*tag->Root).ScreenRect();
        EXPECT_LT(Frame::Of(*tag->PlayerBadge).ScreenRect().Max().y, bannerBottom);
        for (const auto* other : tags) {
            const Rect box = Frame::Of(*other->Root).ScreenRect();
            // All targets lie straight ahead, so the tags share a column and have to be apart
            // vertically.
            if (other != tag) EXPECT_TRUE(name.Max().y < box.Min().y || box.Max().y < name.Min().y);
        }
        tops.push_back(name.Max().y);
    }
    EXPECT_GT(tops[1], tops[0]) << "the nearest is next to the banner";
    EXPECT_GT(tops[0], tops[2]);
}

using SteeringWheelTest = GameTest;

TEST_F(SteeringWheelTest, ItFollowsAFingerToItsStopAndSwingsBack) {
    auto& wheel = Make<UISteeringWheelController>();
    // Angles run clockwise from straight up, hence the sine for x and the cosine for y.
    const auto fingerAt = [](float degrees, float radius = 100) {
        PointerEvent event;
        event.Position = Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))) * radius;
        return event;
    };
    const auto turnTo = [&](float degrees, float radius = 100) {
        wheel.OnDrag(fingerAt(degrees, radius));
        RunFrames(1);
    };

    wheel.OnPointerDown(fingerAt(0));
    turnTo(45);
    // The stop is at 270 degrees; 45 / 270 = 0.1667 is rounded to two places.
    EXPECT_FLOAT_EQ(wheel.Input, 0.17f);
    // So close to the centre the angle means little, so the drag is ignored and the wheel stays at
    // 45.
    turnTo(120, 4);  // on the hub
    wheel.OnPointerUp({});
    // It swings back by 20 degrees a frame and ends at 0 without overshooting to -15.
    for (const float angle : {25, 5, 0}) {
        RunFrames(1);
        EXPECT_NEAR(wheel.SteeringWheelAngle, angle, 0.01f);
    }

    wheel.OnPointerDown(fingerAt(0));
    // Small steps let the wheel follow the finger past the bottom as one continuing turn. They add
    // up to 336 degrees, beyond the stop.
    for (int degrees = 0; degrees > -340; degrees -= 7) turnTo(degrees);
    EXPECT_EQ(wheel.SteeringWheelAngle, -270);
    EXPECT_EQ(wheel.Input, -1);
    // Switching the wheel off in mid-drag must release it, or the car would keep steering.
    wheel.SetEnabled(false);
    EXPECT_EQ(wheel.Input, 0);
    EXPECT_FALSE(wheel.IsSteeringWheelPressed());
}

}  // namespace
}  // namespace Ovyn
