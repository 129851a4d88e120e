#pragma once

#include <string>

#include "game/online/network/NetworkView.h"
#include "game/play/room/RemotePose.h"
#include "game/vehicle/controller/DriftFeed.h"
#include "game/vehicle/controller/TolvexCarInputs.h"

namespace Ovyn {
class RigidBody;
class TolvexCarControllerV;
}  // namespace Ovyn

namespace Ovyn::CarAI {
class AICarDriver;
}

namespace Ovyn::Common::UI {
class RemotePlayerIdUI;
}

namespace Ovyn::VehicleController {

/// Gives a car its role on this client: the local player's, which obeys the controls; another player's, which follows
/// its stream; a room bot; or a car that the map has parked. In the garage it leaves the car inert.
class CarController final : public Component, public Streamed, public NetworkedCar {
public:
    /// The car that the local player brought along.
    static inline Ref<CarController> LocalPlayerCar;
    /// Raised on every client, for every bot.
    static inline Event<CarAI::AICarDriver&> OnAICarCreated;

    bool OverrideInputs = false;
    /// This client drives the car: offline every car, in a room its own and, on the master client, the room's.
    bool IsLocalPlayer = false;
    bool IsAICar = false;
    bool IsInGameScene = false;
    Ref<TolvexCarControllerV> CarScript;
    Ref<RigidBody> rigid;
    /// Of the owner or the bot; empty for a car that has neither.
    std::string NickName;

    static void Describe(Description<CarController>& type);

    NetworkView& View() const { return *view; }
    /// Whether the local human sits at this car's wheel right now.
    bool IsDrivenByLocalHuman() const;

    void MarkAsBot();
    /// Makes a car that follows its stream pull up where it is.
    void StopAllInputs();
    /// Puts a stranded car back on its wheels, behind a fade. Refused above walking pace.
    void ResetCar(bool forceReset);
    void OnControllerSettingsChange();

    /// Where the owner last said the car is; for a car driven here, where it is.
    Vec3 ReportedPosition() const;

    void SendPosition();
    void SetPosition(const Vec3& position, const Quat& rotation);
    /// Shows an actor's character again on every client, after the car it sat in has gone.
    void ReEnableCharacter(const Vec3& newPosition, int actorNr);
    void ReEnableCharacterRPC(const Vec3& newPosition, int actorNr);

    bool IsDrivenHere() const override { return IsDrivenByLocalHuman(); }
    Component* FindDriftManager() const override;

    void WriteState(Relay::Values& state) const override;
    void ReadState(StateReader& state) override;

private:
    /// What the owner's controller last did, to be replayed on the copy.
    struct ReceivedControls {
        TolvexCarInputs inputs;
        float idleInput = 0;
        int gear = 0;
        int direction = 1;
        bool changingGear = false;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    bool IsLocalHumansCar() const;
    bool IsParked() const;
    void FollowOwnership();
    void StandInGarage();
    void ShowBotTag();
    void ApplyCreationRecord();
    void ReplayControls();
    static Task<> LiftUpright(Ref<CarController> car);

    Ref<NetworkView> view;
    Ref<Common::UI::RemotePlayerIdUI> botTag;
    ReceivedControls received;
    RemotePose remotePose;
    double networkLastReceivedTime = 0;
};

}  // namespace Ovyn::VehicleController
