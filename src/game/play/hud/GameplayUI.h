#pragma once

#include "game/common/Instancer.h"

namespace Ovyn {

class Button;
class Camera;
class DriftManager;
class Label;
class TolvexCarCamera;

namespace Common::UI {
class RemotePlayerIdUI;
}
namespace SimpleCharacterController {
class TpsCamera;
}

/// The play scene's HUD. It is on foot or in a car, and owns the camera that goes with each.
class GameplayUI : public Common::Instancer<GameplayUI> {
public:
    Ref<SimpleCharacterController::TpsCamera> CharacterCamera;
    Ref<TolvexCarCamera> CarCamera;

    Ref<SceneObject> CharacterUI;
    Ref<SceneObject> CarUI;        ///< For the driver.
    Ref<SceneObject> CarSharedUI;  ///< For passengers too.

    Ref<SceneObject> ChangeCameraBttn;
    Ref<SceneObject> EnterCarBttn;
    Ref<SceneObject> ExitCarBttn;
    Ref<Button> UnlockCarBttn;
    Ref<SceneObject> ChatBttn;

    Ref<SceneObject> RemotePlayerUIContainer;
    Ref<Common::UI::RemotePlayerIdUI> RemotePlayerIdUIPrefab;

    Ref<Label> GoldTxt;
    Ref<SceneObject> DriftPointsHolder;
    Ref<DriftManager> DriftMan;

    static void Describe(Description<GameplayUI>& type);

    void EnableCarMode(SceneObject& car, bool isDriver);
    /// None means the local character.
    void EnableCharacterMode(SceneObject* character = nullptr);
    bool IsInCar() const { return isInCar; }
    void SetIsInCar(bool inCar);
    Camera* CurrentCamera() const;

    /// A new name tag, which its maker destroys; none where the HUD has no template.
    Common::UI::RemotePlayerIdUI* CreateNameTag() const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void HandOverCamera() const;
    void ShowGold();

    bool isInCar = false;
};

}  // namespace Ovyn
