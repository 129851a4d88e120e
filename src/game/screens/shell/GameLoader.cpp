/*
 * Takes the player from the loading screen into the chosen map. OnCreate starts loading the map
 * beside the current scene, and Bootstrap waits for it, creates the character, spawns the car and
 * then lifts the loading screen. In a room, the character also waits for the player's slot, which
 * selects the spawn point. Two small components at the end act on their own object: one hides it
 * for a while, the other removes it depending on whether the game is in a room.
 */
#include "game/screens/shell/GameLoader.h"

#include "engine/scene/Template.h"
#include "game/common/values/PlayerSpawnPoints.h"
#include "game/customization/CarSpawner.h"
#include "game/online/network/Network.h"
#include "game/online/rooms/RoomPlayersIndexing.h"
#include "game/play/bots/RoomBots.h"
#include "game/play/car/CarController.h"
#include "game/play/car/EnterExitVehicle.h"
#include "game/play/character/CharacterController.h"
#include "game/play/hud/GameplayUI.h"
#include "game/profile/setup/GameManager.h"
#include "game/screens/shell/PauseScreen.h"
#include "game/widgets/BlackFade.h"
#include "game/widgets/LoadingScreen.h"

namespace Ovyn {
namespace {

constexpr const char* kCharacterTemplate = "Main-Character";
constexpr float kRoomCatchUpSeconds = 1;
constexpr float kSettleSeconds = 2.5f;

}  // namespace

void GameLoader::Describe(Description<GameLoader>& type) {
    OVYN_STATE(type, isReady);
}

void GameLoader::OnCreate() {
    mapLoad = Scenes::Load(GameManager::SelectedMap, LoadMode::Additive);
}

Task<> GameLoader::Bootstrap() {
    co_await Until([this] { return mapLoad->IsDone; });
    // Has to come before the scene is looked up, since the next line dereferences the result.
    if (mapLoad->HasFailed) co_return PauseScreen::ReturnToMainMenu();
    Scenes::SetActive(*Scenes::Find(GameManager::SelectedMap));

    // Outside a room there is no slot to wait for, and the character takes the spawn point for
    // slot 0. It is created before the car, and GetIntoCar needs both.
    CreateCharacter(Network::InRoom() ? co_await AwaitSlot() : 0);
    co_await CarSpawner::Instance()->SpawnPlayerCar(Network::InRoom(), /*useCurrentCar=*/false);
    co_await EndOfFrame();
    co_await EndOfFrame();

    if (GameManager::StartInCar) GetIntoCar();
    ApplyExitCarRule();
    ModRoomBotsLoader::Load();

    co_await Seconds(kSettleSeconds);
    Common::BlackFade::QuickFadeInAndOut([] { LoadingScreen::HideLoading(); });
    // Set without waiting for the fade to end. It stays false when the map fails to load, because
    // that path has already returned.
    isReady = true;
}

// The room's objects and calls have been held since it was joined; they arrive from here on.
Task<int> GameLoader::AwaitSlot() {
    Network::Client().SetPaused(false);
    co_await Seconds(kRoomCatchUpSeconds);
    int slot = -1;
    // An index of -1 means that no slot is known yet, so the data is refreshed and read again once
    // per frame. One more frame passes after the slot is found.
    while (slot == -1) {
        Relay::RoomPlayersIndexing::Instance().RefreshData();
        slot = Relay::GetPlayerIndex(Network::LocalPlayer());
        co_await EndOfFrame();
    }
    Log::Info("Local player index = {}", slot);
    co_return slot;
}

void GameLoader::CreateCharacter(int slot) {
    const SceneObject* point =
        Common::PlayerSpawnPoints::SetActiveSpawnPoint(Common::PlayerSpawnPoints::IndexForSlot(slot)).CharacterPoint;
    // Without a character point, the character appears at the origin with the default rotation.
    const Vec3 position = point ? point->Position() : Vec3();
    const Quat rotation = point ? point->Rotation() : Quat();
    if (Network::InRoom()) {
        Network::Instantiate(kCharacterTemplate, position, rotation);
    } else {
        Instantiate(kCharacterTemplate, {.Position = position, .Rotation = rotation});
    }
}

void GameLoader::GetIntoCar() {
    const auto car = VehicleController::CarController::LocalPlayerCar;
    const auto character = SimpleCharacterController::CharacterController::LocalPlayerCharacter;
    // If the car, its seats or the character is absent, the player simply stays on foot and
    // loading goes on.
    auto* seats = car ? car->Node().Get<VehicleController::EnterExitVehicle>() : nullptr;
    if (seats && character) seats->GetIn(*character);
}

void GameLoader::ApplyExitCarRule() {
    if (const auto hud = GameplayUI::Instance()) {
        SetActive(hud->ExitCarBttn, GameManager::MayExitCar());
    }
}

void EnableObject::Describe(Description<EnableObject>& type) {
    OVYN_FIELDS(type, EnableTime);
}

void EnableObject::OnStart() {
    Node().SetActive(false);
    // EnableTime counts from OnStart, so any time between creation and start comes on top of it.
    After(*this, EnableTime, [this] { Enable(); });
}

void OnlineObjectRemover::Describe(Description<OnlineObjectRemover>& type) {
    OVYN_FIELDS(type, DestroyIfOnline, DestroyIfOffline);
}

void OnlineObjectRemover::OnCreate() {
    // Only the flag for the current mode is read. With both set the object goes either way, and
    // with neither it stays.
    if (Network::InRoom() ? DestroyIfOnline : DestroyIfOffline) Node().Destroy();
}

}  // namespace Ovyn
