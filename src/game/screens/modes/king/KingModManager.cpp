/*
 * Runs the clock and settles the result of a King match. OnCreate clears the king and starts
 * Begin, where the master spawns the crown and every client obtains the agreed start; OnFrame
 * counts down from that and calls EndGame at zero. The king is set from KingModPlayer::GetCrown,
 * which writes CurrentKing and the holder's number and calls ShowKing. FreeCrown undoes this when
 * the king's car is destroyed while still in the room.
 */
#include "game/screens/modes/king/KingModManager.h"

#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "game/common/text/LocalizedString.h"
#include "game/online/network/Network.h"
#include "game/play/ai/AICarDriver.h"
#include "game/play/car/CarController.h"
#include "game/screens/modes/MatchTexts.h"
#include "game/screens/modes/king/KingModCrown.h"
#include "game/screens/modes/king/KingModPlayer.h"
#include "game/screens/prompts/RateUsPopup.h"
#include "game/widgets/controls/SmallWidgets.h"

namespace Ovyn {

using VehicleController::CarController;

constexpr const char* kStartTimeKey = "KMST";
const LocalizedString kNoKingHint("اخطف التاج!", "Grab the crown!");

void KingModManager::Describe(Description<KingModManager>& type) {
    OVYN_FIELDS(type, CrownSpawnPoints, UIRoot, KingNameTxt, TimerTxt, EndUI, GameSessionTimeInSeconds);
    OVYN_STATE(type, CurrentKing, CurrentCrownHolderActorNr, KingModCrownRef);
}

KingModCrown* KingModManager::Crown() {
    const auto manager = Instance();
    return manager ? manager->KingModCrownRef.Get() : nullptr;
}

void KingModManager::FreeCrown() {
    CurrentKing = nullptr;
    CurrentCrownHolderActorNr = kNoHolder;
    if (const auto manager = Instance()) manager->ShowKing(std::nullopt);
    if (KingModCrown* crown = Crown()) crown->PutBack();
}

void KingModManager::OnCreate() {
    if (!Match::StaysFor(GameMods::King, *this, *UIRoot)) return;
    Instancer::OnCreate();
    // Both are static and outlive the manager, so a king left from an earlier match would
    // otherwise still count.
    CurrentKing = nullptr;
    CurrentCrownHolderActorNr = kNoHolder;
    UIRoot->SetActive(true);
    ShowKing(std::nullopt);
    EndUI.Init(*this, "mod_king_double_reward", "king_mod_end_screen");
    Match::ClearHud();
    Begin();
}

Task<> KingModManager::Begin() {
    if (Network::IsMasterClient()) SpawnCrown();
    gameStartTime = co_await Match::AgreeOnStart(*this, kStartTimeKey);
}

void KingModManager::SpawnCrown() {
    if (CrownSpawnPoints.empty()) return;
    const SceneObject& point = *Random::Pick(CrownSpawnPoints);
    // The result is not stored here: the crown enters itself in KingModCrownRef when it is created
    // on a client.
    Network::InstantiateForRoom("Crown", point.Position(), point.Rotation());
}

// The bar says what to do while nobody holds the crown. Only the name counts for the end: never the bar's text.
void KingModManager::ShowKing(std::optional<std::string> name) {
    kingName = std::move(name);
    OneLineText::Show(*KingNameTxt, kingName ? *kingName : kNoKingHint.GetValue());
}

void KingModManager::OnEnable() {
    CarController::OnAICarCreated.Subscribe(*this, [this](CarAI::AICarDriver& driver) { SendAfterCrown(Ref(driver)); });
}

void KingModManager::OnDisable() {
    CarController::OnAICarCreated.Unsubscribe(*this);
}

Task<> KingModManager::SendAfterCrown(Ref<CarAI::AICarDriver> driver) {
    Log::Info("[KingModMan]: OnAICarCreated {}", driver->Node().Name);
    driver->BehaviourType = CarAI::AICarBehaviour::ChaseTarget;
    co_await Until([this] { return static_cast<bool>(KingModCrownRef); });
    // The bot may have been destroyed during the wait for the crown, so its Ref is tested before
    // use.
    if (driver) driver->FollowTarget = &KingModCrownRef->Node();
}

void KingModManager::OnFrame() {
    if (!gameStartTime) return TimerTxt->SetText("--:--");
    // With a start at 1000, a length of 150 and a server time of 1030, 120 seconds are left and
    // the timer shows "02:00".
    const double secondsLeft = *gameStartTime + GameSessionTimeInSeconds - Network::ServerTime();
    if (secondsLeft <= 0) return EndGame();
    TimerTxt->SetText(Match::TimeLeftText(secondsLeft));
}

void KingModManager::EndGame() {
    // Without a start time OnFrame only shows dashes, so the match cannot end, and pay, a second
    // time.
    gameStartTime.reset();
    const bool hasWon = CurrentCrownHolderActorNr == Network::LocalPlayer()->ActorNumber;
    const std::string king = kingName.value_or(LocalizedString("لا احد", "NONE").GetValue());
    // Every player's match counts as a win, winner or not.
    EndUI.Show(king, hasWon ? Match::kPrize : 0, {RateUsPopup::OneWinMore()});
    // Leaving comes last, so the holder and the king's name are read before the room, and the cars
    // in it, can go.
    Network::Client().LeaveRoom(/*keepSeat=*/true);
}

}  // namespace Ovyn
