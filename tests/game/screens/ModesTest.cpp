/*
 * Plays crown and race matches against bots and checks who gets the crown, the prize and the
 * counted win. BotMatch::Enter starts a match with a mode, a number of bots and a seed; the
 * fixture then parks the bot and sets cars down where a rule is to be tested, and frames run until
 * the game reacts. Crown matches are ended by setting the session time to 0, races by passing the
 * last gate. The final tests leave the bots to drive by themselves and judge the whole match.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/common/text/LanguageSelector.h"
#include "game/play/ai/AICarDriver.h"
#include "game/play/character/CharacterController.h"
#include "game/play/hud/GameplayUI.h"
#include "game/screens/modes/king/KingModCrown.h"
#include "game/screens/prompts/RateUsPopup.h"
#include "support/BotMatch.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

namespace Ovyn {
namespace {

using testing::HasSubstr;
using testing::Not;
using VehicleController::CarController;

// The helpers work on live cars, so each needs a match that has been entered and has spawned them.
class ModesTest : public GameTest {
protected:
    static SceneObject& OwnCar() { return CarController::LocalPlayerCar->Node(); }
    static int Gold() { return DataManager::Data().Currency.Gold; }

    /// The only bot, with nobody at its wheel.
    static SceneObject& ParkedBot() {
        CarAI::AICarDriver& driver = *Scenes::FindFirst<CarAI::AICarDriver>();
        // The driver is switched off before the brake is fed, as it would otherwise go on feeding
        // its own input over it. The brake then stays on as the last input given.
        driver.Enabled = false;
        driver.FeedCarController({.BrakeInput = 1});
        return driver.Node();
    }

    static void Put(SceneObject& car, const Vec3& position, const Quat& rotation, const Vec3& velocity = Vec3(0)) {
        car.SetPose(position, rotation);
        // A moved body would keep its old motion, so both velocities are set too; without an
        // argument the car stands still.
        car.Get<RigidBody>()->SetVelocity(velocity);
        car.Get<RigidBody>()->SetAngularVelocity(Vec3(0));
    }

    /// Answers how often the crown changed hands meanwhile, looked at every frame.
    static int Ram(SceneObject& car, const SceneObject& victim) {
        // Starts 6.5 m behind the victim, facing the same way, at 12 m/s. The 36 frames are 0.6 s,
        // in which a free car covers 7.2 m, so the two cars meet.
        Put(car, victim.PointToWorld({0, 0, -6.5f}), victim.Rotation(), victim.Forward() * 12.0f);
        int handovers = 0;
        const KingModPlayer* king = KingModManager::CurrentKing;
        for (int frame = 0; frame < 36; ++frame) {
            RunFrames(1);
            handovers += std::exchange(king, KingModManager::CurrentKing.Get()) != king;
        }
        return handovers;
    }

    static void DriveThroughGate(SceneObject& car, int gate) {
        const CarAI::WaypointsContainer& lap = *RaceModManager::Instance()->RaceWaypoints;
        // Gates are numbered through all laps and the remainder picks the waypoint, so the gate
        // after a full lap is waypoint 0, the line, again.
        const SceneObject& waypoint = *lap.Waypoints[gate % lap.Count()];
        // Sets the car down 1 m past the waypoint and at rest; the frames after that let the race
        // notice it.
        Put(car, waypoint.PointToWorld({0, 0.1f, 1}), waypoint.Rotation());
        RunFrames(3);
    }
};

TEST_F(ModesTest, TheCrownPassesByRammingButNotDuringTheCooldown) {
    BotMatch::Enter(GameMods::King, 1, 1);
    RunFrames(2);
    SceneObject& bot = ParkedBot();
    const KingModPlayer& own = *OwnCar().Get<KingModPlayer>();
    // Multiplying by (1, 0, 1) drops the crown's height, which puts the car on the ground below
    // it.
    Put(bot, KingModManager::Crown()->Node().Position() * Vec3(1, 0, 1), Quat());
    ASSERT_TRUE(RunUntil([&] { return bot.Get<KingModPlayer>()->HasTheCrown(); }, 1));
    // Number 0 is the bot, a real holder; having no king is the separate value kNoHolder.
    EXPECT_EQ(KingModManager::CurrentCrownHolderActorNr, 0);

    // The bot has only just taken the crown, so this hit falls within the cooldown and must change
    // nothing.
    EXPECT_EQ(Ram(OwnCar(), bot), 0);
    EXPECT_FALSE(own.HasTheCrown());
    // The arrow shows while somebody else is king and goes once the own car has the crown.
    EXPECT_TRUE(own.Arrow->IsActive());
    // Moves clear of the bot before waiting out the cooldown, so that no lasting contact takes the
    // crown early.
    Put(OwnCar(), bot.PointToWorld({0, 0, -9}), bot.Rotation());
    RunFor(3);
    // Exactly one handover: the cars still touch after it, and the new cooldown must keep the
    // crown from going straight back.
    EXPECT_EQ(Ram(OwnCar(), bot), 1) << "the new king is safe from the old one";
    EXPECT_TRUE(own.HasTheCrown());
    EXPECT_FALSE(own.Arrow->IsActive());
    EXPECT_THAT(KingModManager::Crown()->Node().Position(), IsNear(own.CrownOnPoint->Position(), 0.01f));

    // On other clients a state that the owner wrote before the news says the cooldown is over.
    const Relay::Values stale{false};
    // Feeding this old state to the new king must not end the cooldown, so the bot's hit right
    // afterwards still fails.
    StateReader reader(stale);
    OwnCar().Get<KingModPlayer>()->ReadState(reader);
    Put(bot, OwnCar().PointToWorld({0, 0, -9}), OwnCar().Rotation());
    RunFrames(2);
    EXPECT_EQ(Ram(bot, OwnCar()), 0);
    EXPECT_TRUE(own.HasTheCrown());

    const int gold = Gold();
    // Ends the match on the next update; the king then gets 3000, and the room is left within the
    // second.
    KingModManager::Instance()->GameSessionTimeInSeconds = 0;
    RunFor(1);
    EXPECT_EQ(Gold(), gold + 3000);
    EXPECT_FALSE(Network::InRoom());
    const auto adOffer = [] {
        return KingModManager::Instance()->EndUI.DoubleRewardBttn->Node().GetInChildren<Label>();
    };
    EXPECT_THAT(adOffer()->Text(), Not(HasSubstr("500")));

    // Nobody touches the crown in this match. Had the king of the match before carried over, the
    // gold would rise by another 3000.
    BotMatch::Enter(GameMods::King, 1, 2);
    KingModManager::Instance()->GameSessionTimeInSeconds = 0;
    RunFor(1);
    EXPECT_EQ(Gold(), gold + 3000) << "a new match starts without a king";
    EXPECT_THAT(adOffer()->Text(), HasSubstr("500")) << "the ad pays a consolation, not a double of nothing";
}

// The king's car goes with its player, who cannot win; the crown lies at its start again, the same place on every
// client, and is taken as at the start.
// The bar's hint is never taken for a name.
TEST_F(ModesTest, TheCrownOfAKingWhoLeftIsTakenAgainFromItsStart) {
    // The texts compared below are the English ones.
    LanguageSelector::SetSelectedLanguage(LanguageSelector::Languages::English);
    constexpr std::string_view kHint = "Grab the crown!";
    // The first round lets the own car take the returned crown and win; the second leaves it
    // lying, so the match ends without a winner.
    for (const bool isTakenAgain : {true, false}) {
        SCOPED_TRACE(isTakenAgain);
        BotMatch::Enter(GameMods::King, 1, 1);
        RunFrames(2);
        EXPECT_EQ(KingModManager::Instance()->KingNameTxt->Text(), kHint);
        SceneObject& bot = ParkedBot();
        const KingModCrown& crown = *KingModManager::Crown();
        // Copied before the bot takes the crown, since the crown's own position moves with its
        // king.
        const Vec3 start = crown.Node().Position();
        Put(bot, start * Vec3(1, 0, 1), Quat());
        ASSERT_TRUE(RunUntil([&] { return bot.Get<KingModPlayer>()->HasTheCrown(); }, 1));
        // Takes the crown 20 m away first, so that finding it at its start later proves a return.
        Put(bot, start * Vec3(1, 0, 1) + Vec3(20, 0, 0), Quat());
        RunFrames(2);
        ASSERT_GT(Distance(crown.Node().Position(), start), 10);

        // Removes the car at once, as happens when its player leaves.
        bot.DestroyNow();
        RunFrames(2);
        EXPECT_EQ(KingModManager::CurrentCrownHolderActorNr, KingModManager::kNoHolder);
        EXPECT_THAT(crown.Node().Position(), IsNear(start, 0.01f));
        EXPECT_EQ(KingModManager::Instance()->KingNameTxt->Text(), kHint) << "the bar says what to do";

        const int gold = Gold();
        if (isTakenAgain) {
            Put(OwnCar(), start * Vec3(1, 0, 1), Quat());
            ASSERT_TRUE(RunUntil([&] { return OwnCar().Get<KingModPlayer>()->HasTheCrown(); }, 1));
        }
        KingModManager::Instance()->GameSessionTimeInSeconds = 0;
        RunFor(1);
        // Without a new king nobody is paid, the bot that left included.
        EXPECT_EQ(Gold(), gold + (isTakenAgain ? 3000 : 0));
        EXPECT_EQ(KingModManager::Instance()->EndUI.WinnerNameTxt->Text(), isTakenAgain ? "YOU" : "NONE");
    }
}

TEST_F(ModesTest, AKingsNameThatDoesNotFitIsShortenedOnTheBarAndTheEndScreen) {
    LanguageSelector::SetSelectedLanguage(LanguageSelector::Languages::English);
    BotMatch::Enter(GameMods::King, 1, 1);
    RunFrames(2);
    SceneObject& bot = ParkedBot();
    // Twenty of a wide letter are too long for either label.
    bot.Get<CarController>()->NickName = std::string(20, 'W');
    Put(bot, KingModManager::Crown()->Node().Position() * Vec3(1, 0, 1), Quat());
    ASSERT_TRUE(RunUntil([&] { return bot.Get<KingModPlayer>()->HasTheCrown(); }, 1));
    KingModManager::Instance()->GameSessionTimeInSeconds = 0;
    RunFor(1);
    const KingModManager& manager = *KingModManager::Instance();
    for (const Label* line : {manager.KingNameTxt.Get(), manager.EndUI.WinnerNameTxt.Get()}) {
        // The name must end in an ellipsis and also fit: a cut that still overflows fails the
        // second check.
        EXPECT_THAT(line->Text(), testing::MatchesRegex("W+\u2026")) << line->Node().Name;
        EXPECT_FALSE(line->Typeset().Overflows()) << line->Node().Name;
    }
}

// A kill between two writes would keep the one without the other; a save that is retried must keep both.
TEST_F(ModesTest, AMatchsGoldAndItsCountedWinAreSavedTogether) {
    BotMatch::Enter(GameMods::King, 1, 1);
    RunFrames(2);
    ParkedBot();
    KingModPlayer& own = *OwnCar().Get<KingModPlayer>();
    // Claims the crown without driving to it; the claim takes effect in a later frame, hence the
    // wait.
    own.ClaimCrown();
    ASSERT_TRUE(RunUntil([&] { return own.HasTheCrown(); }, 1));
    const int gold = Gold();
    const int wins = RateUsPopup::Wins();
    {
        // Writes fail while this object lives, and the match ends within that time. The end of the
        // block makes room on the disk again.
        const FullDisk disk(0);
        KingModManager::Instance()->GameSessionTimeInSeconds = 0;
        RunFor(1);
        ASSERT_TRUE(DataManager::HasUnsavedChanges());
        // One message names both keys, which shows that they were tried as a single save.
        EXPECT_TRUE(Logged("Could not save \"r-u_&p&&w\", \"PDP\""));
    }
    // Nothing here calls for a save: the retry has to come by itself within 20 s.
    ASSERT_TRUE(RunUntil([] { return !DataManager::HasUnsavedChanges(); }, 20));
    EXPECT_EQ(RateUsPopup::Wins(), wins + 1);
    DataManager::LoadData();
    EXPECT_EQ(Gold(), gold + 3000);
}

// Another player's car goes with its player, whom this client may still have short of the line. Only where the
// player last had the car counts: past the line it has finished; short of it the player has quit.
TEST_F(ModesTest, ARaceHoldsItsCarsCountsGatesInOrderAndCountsWhoLeftOnlyPastTheLine) {
    const struct {
        float copyAt, ownerHadItAt;  // m past the line
        // Negative distances are short of the line. In the first case the bot was last had 6 m
        // past it, so it finished first and the own car gets 1500 for second place. In the others
        // it quit, and the own car wins 3000.
        int prize;
    } cases[] = {{-15, 6, 1500}, {-15, -8, 3000}, {-3, -3, 3000}};
    for (const auto [copyAt, ownerHadItAt, prize] : cases) {
        SCOPED_TRACE(testing::Message() << copyAt << " " << ownerHadItAt);
        BotMatch::Enter(GameMods::Racing, 1, 1);
        RunFrames(2);
        const Ref<RaceModManager> race = RaceModManager::Instance();
        ASSERT_TRUE(RunUntil([&] { return race->CounterTxt->Text() == "GO!"; }));
        SceneObject& bot = ParkedBot();
        // At "GO!" the cars still stand on their spawn points; the race itself starts up to 2.1 s
        // later.
        EXPECT_THAT(OwnCar().Position(), IsNear(race->SpawnPoints[0]->Position(), 0.3f));
        EXPECT_THAT(bot.Position(), IsNear(race->SpawnPoints[2]->Position(), 0.3f));
        ASSERT_TRUE(RunUntil([&] { return race->RaceStarted; }, 2.1f));

        const RaceModPlayer& own = *OwnCar().Get<RaceModPlayer>();
        // Gate 3 comes before gate 0 has been passed, so it does not count.
        DriveThroughGate(OwnCar(), 3);
        EXPECT_EQ(own.TotalWaypointsPassed, 0);

        // The bot passes gates 0 to lastGate - 1, which leaves just the line between it and the
        // finish.
        const int lastGate = race->RaceWaypoints->Count() * race->RaceTotalLaps;
        for (int gate = 0; gate < lastGate; ++gate) DriveThroughGate(bot, gate);
        const SceneObject& line = *race->RaceWaypoints->Waypoints[0];
        const Vec3 shortOfTheLine = line.PointToWorld({0, 0.1f, copyAt});
        Put(bot, shortOfTheLine, bot.Rotation());
        RunFrames(3);
        auto& copy = *bot.Get<CarController>();
        copy.IsLocalPlayer = false;  // as another player's car is here, until the next physics step
        // Hands over the position that the owner reported, while the car itself is put back short
        // of the line. The two differ in the first two cases, so the result shows which one is
        // used.
        copy.SetPosition(line.PointToWorld({0, 0.1f, ownerHadItAt}), line.Rotation());
        Put(bot, shortOfTheLine, bot.Rotation());
        bot.DestroyNow();

        const int gold = Gold();
        for (int gate = 0; gate < lastGate; ++gate) DriveThroughGate(OwnCar(), gate);
        EXPECT_EQ(race->LapsTxt->Text(), "2/2");
        // Stands the car short of the line first, so that the next step takes it across.
        Put(OwnCar(), line.PointToWorld({0, 0.1f, -5}), OwnCar().Rotation());
        RunFrames(3);
        DriveThroughGate(OwnCar(), lastGate);
        EXPECT_EQ(Gold(), gold + prize);
        EXPECT_TRUE(race->EndUI.UIRoot->IsActive());
        EXPECT_TRUE(Network::InRoom()) << "the car comes to rest before its player leaves";
        RunFor(0.6f);
        EXPECT_FALSE(Network::InRoom());
    }
    // All three races count, the one that paid 1500 for second place too.
    EXPECT_EQ(RateUsPopup::Wins(), 3);
}

TEST_F(ModesTest, TheFinishersCarIsEasedToAStopAndOnlyThenHeld) {
    BotMatch::Enter(GameMods::Racing, 1, 1);
    RunFrames(2);
    const Ref<RaceModManager> race = RaceModManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return race->RaceStarted; }, 15));
    ParkedBot();
    // Sets the count as if all laps were driven, so that the next crossing of the line finishes
    // the race.
    OwnCar().Get<RaceModPlayer>()->TotalWaypointsPassed = race->RaceWaypoints->Count() * race->RaceTotalLaps;

    const SceneObject& line = *race->RaceWaypoints->Waypoints[0];
    Put(OwnCar(), line.PointToWorld({0, 0.1f, 1}), line.Rotation(), line.Forward() * 40.0f);
    ASSERT_TRUE(RunUntil([&] { return race->EndUI.UIRoot->IsActive(); }, 1));
    const Vec3 atTheLine = OwnCar().Position();
    // At 40 m/s a free car would go 20 m in this time. It must go more than 3 m, as a car stopped
    // dead would not, and then be at rest.
    RunFor(0.5f);
    const Vec3 atRest = OwnCar().Position();
    EXPECT_GT(Distance(atRest, atTheLine), 3);

    // A push of 10 m/s would carry a free car up to 5 m; staying within 0.3 m shows that it is
    // held by now.
    Put(OwnCar(), atRest, OwnCar().Rotation(), line.Forward() * 10.0f);
    RunFor(0.5f);
    EXPECT_THAT(OwnCar().Position(), IsNear(atRest, 0.3f));
}

// Out of the car a player could board a bot's, and stay shut in there.
TEST_F(ModesTest, NeitherTheKeyNorTheButtonLetsAPlayerOutOfTheCarInAMatch) {
    BotMatch::Enter(GameMods::King, 1, 1);
    RunFor(2);
    const auto& character = *SimpleCharacterController::CharacterController::LocalPlayerCharacter;
    ASSERT_FALSE(character.Node().IsActive());
    EXPECT_FALSE(GameplayUI::Instance()->ExitCarBttn->IsActive());
    // The key is held for two frames, and the wait after its release gives an exit time to happen
    // if one was started.
    InputFeed::KeyDown(Key::Return);
    RunFrames(2);
    InputFeed::KeyUp(Key::Return);
    RunFor(1.5f);
    EXPECT_FALSE(character.Node().IsActive());
    EXPECT_TRUE(GameplayUI::Instance()->IsInCar());
}

TEST_F(ModesTest, ACrownThatArrivesAfterItsKingSitsOnTheKingsCar) {
    BotMatch::Enter(GameMods::King, 1, 1);
    RunFrames(2);
    ParkedBot();
    // The claim is made while no crown exists. The one spawned later must go to its king's car and
    // not to its start.
    KingModManager::Crown()->Node().DestroyNow();
    KingModPlayer& own = *OwnCar().Get<KingModPlayer>();
    own.ClaimCrown();
    ASSERT_TRUE(RunUntil([&] { return own.HasTheCrown(); }, 1));

    KingModManager::Instance()->SpawnCrown();
    RunFrames(2);
    EXPECT_THAT(KingModManager::Crown()->Node().Position(), IsNear(own.CrownOnPoint->Position(), 0.01f));
}

TEST_F(ModesTest, ABotThatIsHeldBacksOffAndTriesAgain) {
    BotMatch::Enter(GameMods::King, 1, 1);
    RunFor(1);
    const CarAI::AICarDriver& driver = *Scenes::FindFirst<CarAI::AICarDriver>();
    ASSERT_TRUE(RunUntil([&] { return driver.CarSpeed() > 30; }));
    // With all axes frozen the car cannot move whatever its driver does, as if wedged.
    driver.Rigid->FrozenPosition = driver.Rigid->FrozenRotation = Axes::All();

    // RunUntil stops as soon as its condition holds, so each limit counts from the turn before:
    // backing starts 0.9 to 1.4 s after the freeze, and forward drive returns 1.4 to 2.0 s after
    // that.
    EXPECT_FALSE(RunUntil([&] { return driver.CarDirection() == -1; }, 0.9f));
    EXPECT_TRUE(RunUntil([&] { return driver.CarDirection() == -1; }, 0.5f));
    EXPECT_FALSE(RunUntil([&] { return driver.CarDirection() == 1; }, 1.4f));
    EXPECT_TRUE(RunUntil([&] { return driver.CarDirection() == 1; }, 0.6f));
    EXPECT_FALSE(RunUntil([&] { return driver.CarDirection() == -1; }, 0.9f))
        << "it tries forward before backing again";
}

// At 60 frames a second one frame in six has no physics step, so a driver whose chase plans always fell due then
// would never plan its way.
TEST_F(ModesTest, EveryBotPlansItsWayAfterTheCrown) {
    BotMatch::Enter(GameMods::King, 7, 1);
    RunFrames(2);
    const std::vector<CarAI::AICarDriver*> drivers = Scenes::FindAll<CarAI::AICarDriver>();
    ASSERT_EQ(drivers.size(), 7);
    // Counts for each driver the seconds at whose end its path has corners.
    std::vector<int> planned(drivers.size());
    for (int second = 0; second < 20; ++second) {
        RunFor(1);
        for (size_t i = 0; i < drivers.size(); ++i) {
            planned[i] += !drivers[i]->Node().Find("Navigator")->Get<NavAgent>()->Path().Corners.empty();
        }
    }
    // At least 15 of the 20 samples, so a moment without a path is allowed, but no driver may go
    // without one for long.
    EXPECT_THAT(planned, testing::Each(testing::Ge(15)));
}

TEST_F(ModesTest, BotsFinishARace) {
    BotMatch::Enter(GameMods::Racing, 7, 1);
    // Watches for up to 200 s; each bot has to finish, not merely the fastest.
    for (const BotMatch::Run& run : BotMatch::WatchRace(200)) {
        SCOPED_TRACE(run.Bot->Node().Name);
        EXPECT_TRUE(run.HasFinished);
        EXPECT_LT(run.LongestStop, 10);
        EXPECT_GT(run.MeanSpeed(), 70);
    }
}

// A king flees at full speed, so a reign may last most of a minute; over a whole match the crown still changes hands
// often, whatever the draws.
TEST_F(ModesTest, BotsFightOverTheCrown) {
    // Each seed gives a different match, and the limits must hold in each one, not on average.
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        BotMatch::Enter(GameMods::King, 7, seed);
        const BotMatch::Reigns reigns = BotMatch::WatchKing(200);
        EXPECT_LT(reigns.FirstAfter, 30);
        EXPECT_GE(reigns.Handovers, 8);
        EXPECT_LT(reigns.Longest, 75);
    }
}

}  // namespace
}  // namespace Ovyn
