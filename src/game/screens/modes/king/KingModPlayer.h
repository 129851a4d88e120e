#pragma once

#include "engine/scene/Task.h"
#include "game/online/network/NetworkView.h"

namespace Ovyn {

namespace CarAI {
class AICarDriver;
}
namespace VehicleController {
class CarController;
}

/// A car's part in a King match: taking the crown, a bot's choice of target, and the player's arrow to the crown.
/// In any other mode it removes itself.
class KingModPlayer final : public Component, public Streamed {
public:
    Ref<NetworkView> PView;
    /// Where the crown sits and the arrow hangs.
    Ref<SceneObject> CrownOnPoint;
    /// A new king cannot be robbed for a moment.
    bool IsInCooldown = false;
    Ref<VehicleController::CarController> CarScript;
    Ref<SceneObject> BotTargetPoint;
    Ref<CarAI::AICarDriver> BotScript;
    Ref<SceneObject> Arrow;

    static void Describe(Description<KingModPlayer>& type);

    /// The player whose car a collider is part of; none for any other collider.
    static KingModPlayer* OfCar(const Collider& collider);

    bool HasTheCrown() const;
    /// Tells everybody, through the server, that this car has taken the crown.
    void ClaimCrown();
    /// Receives that news.
    void GetCrown();

    void WriteState(Relay::Values& state) const override { state.push_back(IsInCooldown); }
    void ReadState(StateReader& state) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;
    void OnDestroy() override;

    std::string KingName() const;
    Routine CoolDown();
    void ChooseBotTarget();
    void PickPlaceToFlee();
    void PointArrow();

    Routine cooldown;
};

}  // namespace Ovyn
