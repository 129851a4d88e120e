/*
 * Exercises two stretches of the game's shell with simulated frames and touches: entering a map
 * from the loading screen, and the intro movie. BootstrapTest's helper loads a small map and waits
 * for the local character, whose position then tells which spawn point was chosen. SplashVideoTest
 * counts the player's static end event while movies are begun, touched and left to run out. Its
 * steps build on what earlier ones left behind, so their order matters.
 */
#include "engine/ui/Group.h"
#include "game/play/character/CharacterController.h"
#include "game/play/hud/GameplayUI.h"
#include "game/profile/setup/GameManager.h"
#include "game/screens/shell/SplashVideoPlayer.h"
#include "game/widgets/LoadingScreen.h"
#include "support/Fingers.h"
#include "support/OnlineTest.h"
#include "support/TestMovie.h"

namespace Ovyn {
namespace {

using Character = SimpleCharacterController::CharacterController;

/// Starts play on a map of two spawn points, with no car selected.
class BootstrapTest : public OnlineTest {
protected:
    void Bootstrap() {
        AddContent("scenes/Yard.json", R"({"children": {"Points": {
            "PlayerSpawnPoints": {"SpawnPoints": [{"CharacterPoint": "First"}, {"CharacterPoint": "Second"}]},
            "children": {"First": {"position": [10, 0, 0]}, "Second": {"position": [20, 0, 0]}}}}})");
        Instantiate("Screens/Overlays");
        LoadingScreen::ShowLoading();
        GameManager::SelectedMap = "Yard";
        Scenes::Load("Gameplay");
        ASSERT_TRUE(RunUntil([] { return Character::LocalPlayerCharacter.Get() != nullptr; }));
        RunFrames(5);
        EXPECT_TRUE(Logged("Current car is missing or null!"));
    }
};

TEST_F(BootstrapTest, WithoutACarThePlayerStartsOnFootAndTheLoadingScreenLifts) {
    GameManager::StartInCar = true;
    // An ASSERT inside Bootstrap leaves only that helper. Without this wrapper a failed load would
    // go on to dereference a character that is not there.
    ASSERT_NO_FATAL_FAILURE(Bootstrap());
    EXPECT_NEAR(Character::LocalPlayerCharacter->Node().Position().x, 10, 0.1f);
    EXPECT_TRUE(LoadingScreen::Instance()->LoadingPanel->Node().IsActive());
    RunFor(3.2f);
    EXPECT_FALSE(LoadingScreen::Instance()->LoadingPanel->Node().IsActive());
    EXPECT_FALSE(GameplayUI::Instance()->IsInCar());
}

TEST_F(BootstrapTest, ASlotBeyondTheSpawnPointsGoesRoundAgain) {
    // The others hold "pI" 0, 1 and 2 before the local player joins, which leaves 3 for it. With
    // two spawn points, 3 wraps to 3 % 2 = 1, the second one, at x = 20.
    for (int slot = 0; slot < 3; ++slot) OtherEnters().SetPlayerProperties({{"pI", static_cast<std::uint8_t>(slot)}});
    Connect();
    Network::Client().JoinRoom(kRoom);
    ASSERT_TRUE(RunUntil(Network::InRoom));
    ASSERT_NO_FATAL_FAILURE(Bootstrap());
    EXPECT_TRUE(Logged("Local player index = 3"));
    EXPECT_TRUE(Logged("Slot 3 has no spawn point"));
    EXPECT_NEAR(Character::LocalPlayerCharacter->Node().Position().x, 20, 0.1f);
}

class SplashVideoTest : public GameTest {
protected:
    SplashVideoTest() {
        AddContent("movies/Intro.ogv", RedThenBlue());
        AddContent("scenes/Next.json", R"({"children": {}})");
        SplashVideoPlayer::FinishedPlaying.Subscribe(listener, [this] { ++finished; });
    }

    /// Comes back with the movie, which lasts a second, just begun.
    static void Begin(std::string_view options = "") {
        // The options are spliced in behind the video's name, so a non-empty string has to begin
        // with a comma.
        Build(fmt::format(R"({{"SplashVideoPlayer": {{"VideoName": "Intro.ogv"{}}}}})", options));
        // The movie has to start about three seconds after the build: not yet at 2.9, but playing
        // at 3.1.
        RunFor(2.9f);
        EXPECT_FALSE(MoviePlayer::Playing());
        RunFor(0.2f);
        EXPECT_TRUE(MoviePlayer::Playing());
    }

    static bool ATouchSkips() {
        Fingers::Press({100, 100});
        Fingers::Lift();
        const bool skipped = !MoviePlayer::Playing();
        // The answer is taken before this wait. The wait outlasts the one-second movie, so that an
        // unskipped one has also ended before the next Begin expects none to be playing.
        RunFor(1.2f);
        return skipped;
    }

    Object listener;
    int finished = 0;
};

TEST_F(SplashVideoTest, TheFirstRunSeesItWholeAndLaterOnesMaySkipIt) {
    Begin();
    EXPECT_FALSE(ATouchSkips());
    Begin();
    EXPECT_TRUE(ATouchSkips());
    Begin(R"(, "SkipAfterFirstRun": false)");
    EXPECT_FALSE(ATouchSkips());
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SplashVideoTest, ItsEndChangesTheScene) {
    Begin(R"(, "SkipOnClick": true, "LoadCustomScene": true, "CustomSceneName": "Next")");
    EXPECT_TRUE(ATouchSkips());
    EXPECT_TRUE(RunUntil([] { return Scenes::Active().Name() == "Next"; }));
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace Ovyn
