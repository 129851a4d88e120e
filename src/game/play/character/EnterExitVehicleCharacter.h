#pragma once

#include "engine/scene/Component.h"
#include "services/relay/client/RoomState.h"

namespace Ovyn::SimpleCharacterController {
class CharacterController;
}

namespace Ovyn::VehicleController {

class EnterExitVehicle;

/// The character's side of getting into cars: offers the car it faces, and climbs out of one whose owner has left.
class EnterExitVehicleCharacter final : public Component {
public:
    static constexpr int kCarOwnerLeft = -1;
    static constexpr int kGotOut = -2;

    float MaxRayDistance = 2;  ///< m
    float RayHeight = 1;       ///< m
    Ref<SimpleCharacterController::CharacterController> CharacterController;
    /// The owner of the car that the character sits in.
    int RemotePlayerActorNumber = kCarOwnerLeft;
    /// Where the local character would get out of that car.
    Vec3 LastRemoteVehiclePosition;
    /// The car that the local character is getting into or sits in, from the fade's midpoint until it stands again.
    Ref<EnterExitVehicle> Seat;

    static void Describe(Description<EnterExitVehicleCharacter>& type);

    /// Puts the local character back on foot beside its seat's car, on every client, as that car has gone.
    void StandBesideLostCar();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDisable() override;

    EnterExitVehicle* UnlockedCarAhead() const;
    void PlayerLeft(const Relay::PlayerPtr& player);

    Ref<EnterExitVehicle> carAhead;
};

}  // namespace Ovyn::VehicleController
