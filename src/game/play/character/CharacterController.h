#pragma once

#include "engine/scene/Layers.h"
#include "game/online/network/NetworkView.h"
#include "game/play/room/RemotePose.h"

namespace Ovyn {
class Animator;
class CapsuleMover;
}  // namespace Ovyn

namespace Ovyn::Common::UI {
class RemotePlayerIdUI;
}

namespace Ovyn::VehicleController {
class EnterExitVehicleCharacter;
}

namespace Ovyn::SimpleCharacterController {

class CustomAnimTrigger;
class TpsCamera;

/// A player on foot. The local one walks and jumps relative to the orbit camera; the others follow their streams
/// and carry a name tag. Its object is inactive while it sits in a car.
class CharacterController final : public Component, public Streamed {
public:
    static inline Ref<CharacterController> LocalPlayerCharacter;

    Ref<CapsuleMover> CC;
    Ref<Animator> Anim;
    Ref<TpsCamera> TpsCam;
    Ref<CustomAnimTrigger> CustomAnimationsTrigger;
    Ref<VehicleController::EnterExitVehicleCharacter> EnterExitVehicle;
    Ref<Common::UI::RemotePlayerIdUI> RemotePlayerIdUI;  ///< None for the local character.

    bool UseRootMotion = true;
    float MoveSpeed = 4.5f;  ///< m/s, without root motion
    float JumpForce = 1;
    bool UseStopMove = true;
    LayerMask StopMoveLayer;
    float StopMoveDistance = 0.85f;  ///< m
    float CharacterHeight = 1.65f;   ///< m; where the name tag rides
    Vec3 ScreenOffset{0, 35, 0};

    static void Describe(Description<CharacterController>& type);

    /// Offline the local character, whatever the number; in a room none for an actor who has no character.
    static CharacterController* OfActor(int actorNumber);

    bool IsLocalPlayer() const { return isLocalPlayer; }
    NetworkView& View() const { return *view; }

    void SendPosition();
    void SetPosition(const Vec3& position, const Quat& rotation);

    /// Hides the character in a car, on which its name tag then rides.
    void DisappearInto(SceneObject& car, float tagHeight, const Vec3& tagOffset);
    void ReappearAt(const Vec3& position);

    void WriteState(Relay::Values& state) const override;
    void ReadState(StateReader& state) override;

private:
    struct TagPlace {
        Ref<SceneObject> Target;
        float Height = 0;
        Vec3 Offset;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    void StartAsLocal();
    Task<> StartAsRemote();
    Task<> ShowNewcomerWhereWeAre();
    void MoveTag(const TagPlace& place);

    void Walk();
    void JumpAndFall();
    bool IsBlocked() const;
    void AnimateFromStream();
    void ApplyRootMotion(const Vec3& movement);

    Ref<NetworkView> view;
    bool isLocalPlayer = false;
    TagPlace tagPlace;

    float gravityValue = -9.81f;
    Vec3 playerVelocity;
    bool isGrounded = false;
    float inputMagnitude = 0;
    bool jumpInput = false;
    /// The own character's jump until a state has carried it; a copy's, from the state that brought it until it plays.
    mutable bool isJumpHeld = false;
    RemotePose remotePose;
};

}  // namespace Ovyn::SimpleCharacterController
