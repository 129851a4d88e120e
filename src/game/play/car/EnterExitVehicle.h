#pragma once

#include "engine/scene/Layers.h"
#include "game/online/network/NetworkView.h"

namespace Ovyn::SimpleCharacterController {
class CharacterController;
}

namespace Ovyn::VehicleController {

class CarController;

/// A car's seats. Its owner gets in as the driver and anybody else as a passenger, behind a short fade; every client
/// hears of it, also those who join later. The car runs only while its driver is in.
class EnterExitVehicle final : public Component, public Streamed {
public:
    using Character = SimpleCharacterController::CharacterController;

    Ref<VehicleController::CarController> CarController;
    /// The owner sits in the car; always true for a bot.
    bool IsDriverIn = false;
    bool IsCarLocked = false;
    /// As driver or passenger.
    bool IsLocalPlayerInThisVehicle = false;

    LayerMask ExitDetectionMask = LayerMask::All();  ///< What blocks the driver's door.
    float EnterExitWaitTime = 1;                     ///< s for which a get-in blocks the next
    Ref<SceneObject> GetOutPosition;
    float VehicleHeight = 2;  ///< m; where the name tags of those inside ride
    Vec3 ScreenOffset{0, 35, 0};

    static void Describe(Description<EnterExitVehicle>& type);

    void GetIn(Character& playerCharacter);
    /// Lets the local player out; the actor number is -1 offline.
    void GetOut(int playerActorNr);
    Task<> GetInRPC(int playerActorNum);
    Task<> GetOutRPC(int playerActorNum, Vec3 outPos);

    void WriteState(Relay::Values& state) const override;
    void ReadState(StateReader& state) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    Task<> TakeSeat(Ref<Character> character);
    void LeaveSeat(int playerActorNr);
    void HandleExitRequest();
    void ApplyDriverSeat();
    Vec3 FreeExitPoint() const;
    bool IsLocalPlayersSeat() const;
    bool HasLostItsOwner() const;

    Ref<NetworkView> view;
    bool isEnteringCar = false;
};

}  // namespace Ovyn::VehicleController
