/*
 * Holds what the play scene should start with in statics, so screens write them and the scene
 * reads them without passing an object. The instance itself serves only to hook the back key to
 * the quit popup when it starts.
 */
#include "game/profile/setup/GameManager.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/common/text/Translation.h"
#include "game/widgets/BackManager.h"
#include "game/widgets/PopUps.h"

namespace Ovyn {

void GameManager::Describe(Description<GameManager>& type) {
    OVYN_STATE(type, SelectedMap, CurrentMod, StartInCar, CanExitCar);
    type.Property("IsInGameScene", &GameManager::IsInGameScene);
    type.Method("QuitGame", &GameManager::QuitGame);
}

// CanExitCar becomes true here although it starts out false, so free roam allows leaving a car
// only after a reset or an explicit write.
void GameManager::ResetGameSetup() {
    CurrentMod = GameMods::None;
    StartInCar = false;
    CanExitCar = true;
}

bool GameManager::IsInGameScene() {
    return Scenes::Active().Name() != "MainMenu";
}

// With Racing set, the answer is false even while CanExitCar is true.
bool GameManager::MayExitCar() {
    return CurrentMod == GameMods::None && CanExitCar;
}

void GameManager::QuitGame() {
    PopUps::ShowTwoBttnsPopup(
        Translation::GetFixed("quit"), Translation::GetFixed("quit-msg"), [] { World::Current().RequestQuit(); }, {},
        Translation::GetFixed("ok"), Translation::GetFixed("cancel"), /*registerBack=*/true);
}

void GameManager::OnStart() {
    if (!IsDuplicate()) BackManager::Init(QuitGame, /*lastBackCallEnabled=*/true, /*removeAllOnSceneLoad=*/true);
}

}  // namespace Ovyn
