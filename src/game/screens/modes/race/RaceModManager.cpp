/*
 * Drives the race from three sides: frames update the countdown and the texts, physics steps
 * update the ranking, and the cars call in to enter, retire and finish. The start time lies on the
 * server's clock, and RaceStarted is derived from it; the cars read that flag to know whether they
 * are held. RacePlayers is kept sorted by score, so an entry's index gives its position.
 */
#include "game/screens/modes/race/RaceModManager.h"

#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/common/text/LanguageSelector.h"
#include "game/online/network/Network.h"
#include "game/online/rooms/RoomPlayersIndexing.h"
#include "game/play/ai/AICarDriver.h"
#include "game/play/car/CarController.h"
#include "game/screens/menu/MainMenuController.h"
#include "game/screens/modes/MatchTexts.h"
#include "game/screens/modes/race/RaceModPlayer.h"
#include "game/screens/prompts/RateUsPopup.h"

namespace Ovyn {
namespace {

using VehicleController::CarController;

constexpr const char* kStartTimeKey = "RMST";
constexpr double kCountdownSeconds = 4;
constexpr int kLastWinningPlace = 2;
// s after the finish: the car comes to rest past the line, and the states sent meanwhile tell the others so
constexpr float kStaysAfterFinish = 0.5f;

/// Slots are handed out in turn, so a player may not have one yet.
int SlotOf(int actor) {
    const Relay::RoomState* room = Network::Client().CurrentRoom();
    return room ? Relay::GetPlayerIndex(room->Find(actor)) : -1;
}

int PlayerCount() {
    const Relay::RoomState* room = Network::Client().CurrentRoom();
    return room ? room->PlayerCount() : 0;
}

}  // namespace

void RaceModManager::RaceModPlayerPair::Describe(Description<RaceModPlayerPair>& type) {
    OVYN_FIELDS(type, ActorNr, Player, Score);
}

void RaceModManager::Describe(Description<RaceModManager>& type) {
    OVYN_FIELDS(type, RaceWaypoints, SpawnPoints, UIRoot, FirstNameTxt, SecondNameTxt, ThirdNameTxt, TimerTxt,
                CounterTxt, LapsTxt, PositionTxt, LapsTextFormat, PositionTextFormat, EndUI, RaceTotalLaps, StartDelay);
    OVYN_STATE(type, RaceStarted, RacePlayers, localPlayer);
    type.Property("StartTime", &RaceModManager::StartTime);
}

void RaceModManager::OnCreate() {
    // Comes first, so that in another mode neither the instance nor the screen is set up.
    if (!Match::StaysFor(GameMods::Racing, *this, *UIRoot)) return;
    Instancer::OnCreate();
    UIRoot->SetActive(true);
    PrepareLabels();
    EndUI.Init(*this, "mod_race_double_reward", "race_mod_end_screen");
    Match::ClearHud();
    Begin();
}

void RaceModManager::PrepareLabels() const {
    for (Label* name : {FirstNameTxt, SecondNameTxt, ThirdNameTxt}) {
        if (name) name->SetText("");
    }
    LapsTxt->Alignment = PositionTxt->Alignment =
        LanguageSelector::IsArabic() ? TextAlignment::Left : TextAlignment::Right;
}

Task<> RaceModManager::Begin() {
    // Until this is known gameStartTime is empty, CountDown does nothing and the cars stay held.
    gameStartTime = co_await Match::AgreeOnStart(*this, kStartTimeKey, StartDelay);
}

void RaceModManager::OnEnable() {
    CarController::OnAICarCreated.Subscribe(*this, &RaceModManager::OnAICarCreated);
}

void RaceModManager::OnDisable() {
    CarController::OnAICarCreated.Unsubscribe(*this);
}

void RaceModManager::OnAICarCreated(CarAI::AICarDriver& driver) {
    Log::Info("OnAICarCreated {}", driver.Node().Name);
    driver.WaypointsContainer = RaceWaypoints;
    driver.MaxLaps = RaceTotalLaps;
    // AddRacePlayer uses this count to choose a bot's place on the grid.
    ++bots;
}

// The pair is taken by value because the task can outlive the call while it waits for a slot.
Task<> RaceModManager::AddRacePlayer(RaceModPlayerPair raceModPlayerPair) {
    const Ref<RaceModPlayer> player = raceModPlayerPair.Player;
    const int actor = raceModPlayerPair.ActorNr;
    const bool isBot = player->CarScript->IsAICar;
    Log::Info("Adding Race Player {}", player->Node().Name);
    // Entered before the wait, so the car counts in the ranking even while it has no place on the
    // grid.
    RacePlayers.push_back(raceModPlayerPair);

    // Only players have slots. The wait also ends if the car disappears, which the next line then
    // catches.
    if (!isBot) co_await Until([player, actor] { return !player || SlotOf(actor) != -1; });
    if (!player) co_return;
    if (!SpawnPoints.empty()) {
        // Bots are placed beyond the number of players: with 2 players and 1 bot counted, the
        // index is 3. The remainder wraps large numbers, so on a grid of 8 places index 9 becomes
        // 1.
        const SceneObject& place = *SpawnPoints[(isBot ? bots + PlayerCount() : SlotOf(actor)) % SpawnPoints.size()];
        player->Node().SetPose(place.Position(), place.Rotation());
    }
    if (player->IsLocalPlayer()) localPlayer = player;
}

void RaceModManager::Retire(const RaceModPlayer& player, int finalScore) {
    for (RaceModPlayerPair& entry : RacePlayers) {
        // Matched by the car and not by ActorNr, which all bots share. With Player empty, Rank no
        // longer refreshes the score, so the entry keeps this one.
        if (entry.Player.Get() == &player) entry = {entry.ActorNr, nullptr, finalScore};
    }
}

void RaceModManager::OnFrame() {
    if (RaceStarted) return ShowProgress();
    TimerTxt->SetText("--:--:--");
    LapsTxt->SetText("-/-");
    PositionTxt->SetText("-/-");
    CountDown();
}

// Truncating toward zero makes "GO!" stand for two seconds.
void RaceModManager::CountDown() {
    if (!gameStartTime) return;
    // With a start time of 100, the clock at 100.5 gives 3, at 103.5 and 104.5 gives 0, and at 105
    // gives -1, which starts the race.
    const double count = std::trunc(*gameStartTime + kCountdownSeconds - Network::ServerTime());
    RaceStarted = count < 0;
    // Nothing is shown before the start time itself: at 99 the count is 5, which is not below 4.
    const bool isShown = !RaceStarted && count < kCountdownSeconds;
    CounterTxt->SetText(!isShown ? "" : count == 0 ? "GO!" : fmt::format("{}", count));
}

void RaceModManager::ShowProgress() const {
    TimerTxt->SetText(gameStartTime ? Match::RaceTimeText(Network::ServerTime() - *gameStartTime) : "--:--:--");
    if (!localPlayer) return;
    // Laps counts finished laps, so a car on its first of 2 shows 1/2.
    LapsTxt->SetText(Fill(LapsTextFormat, localPlayer->Laps + 1, RaceTotalLaps));
    // Retired cars remain in the list, so the total does not shrink when somebody leaves.
    PositionTxt->SetText(Fill(PositionTextFormat, localPlayer->RacePosition, RacePlayers.size()));
}

void RaceModManager::OnPhysicsStep() {
    // Scores build on distances that the cars measure in their own physics steps.
    if (RaceStarted) Rank();
}

void RaceModManager::Rank() {
    for (RaceModPlayerPair& entry : RacePlayers) {
        if (entry.Player) entry.Score = entry.Player->PositionScore();
    }
    // An insertion sort: equal scores keep their order, and the list is nearly in order already.
    for (auto entry = RacePlayers.begin(); entry != RacePlayers.end(); ++entry) {
        // Everything before entry is already sorted, highest first; this finds the first score
        // below the entry's own. For 3000, 2000, 2500 the last belongs at index 1.
        const auto place = std::ranges::upper_bound(RacePlayers.begin(), entry, entry->Score, std::greater(),
                                                    &RaceModPlayerPair::Score);
        // Moves the entry there and shifts those between back by one, giving 3000, 2500, 2000.
        std::rotate(place, entry, entry + 1);
    }
    // Positions are written only after sorting. A retired entry still takes up its place, so those
    // behind it do not move up.
    for (int index = 0; index < std::ssize(RacePlayers); ++index) {
        if (RaceModPlayer* player = RacePlayers[index].Player) player->RacePosition = index + 1;
    }
}

// The ranking of the last step does not know of the finish yet, and would leave above this player anybody who was
// ahead then: also one who quit short of the line.
void RaceModManager::EndGame() {
    Rank();
    RaceStarted = false;
    // Must go together with RaceStarted: with the time still set, the next frame's CountDown would
    // start the race again.
    gameStartTime.reset();
    const int place = localPlayer ? localPlayer->RacePosition : 0;
    std::map<std::string, Preferences::Value> counts{MainMenuController::FirstLaunchMissionDone()};
    if (place <= kLastWinningPlace) counts.insert(RateUsPopup::OneWinMore());
    // The prize is divided by the place, so second gets half of what first gets. Place 0, when
    // there is no local player, earns nothing and must not reach the division.
    EndUI.Show(Match::PlaceName(place), place > 0 ? Match::kPrize / place : 0, counts);
    After(*this, kStaysAfterFinish, [] { Network::Client().LeaveRoom(/*keepSeat=*/true); });
}

}  // namespace Ovyn
