/*
 * Moves the local player's character from input and shows everybody else's from the network.
 * Ownership, read once in OnCreate, picks the path: the owner runs Walk and JumpAndFall, while a
 * copy animates from streamed values and pulls its pose in the physics step. WriteState and
 * ReadState link the two through inputMagnitude, isJumpHeld and the pose. Cars hide and restore
 * the character with DisappearInto and ReappearAt, which also move its name tag.
 */
#include "game/play/character/CharacterController.h"

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/ui/TouchControls.h"
#include "game/online/network/Network.h"
#include "game/online/rooms/RoomPlayersIndexing.h"
#include "game/play/car/CarController.h"
#include "game/play/character/Dances.h"
#include "game/play/character/EnterExitVehicleCharacter.h"
#include "game/play/character/TpsCamera.h"
#include "game/play/hud/GameplayUI.h"
#include "game/play/hud/RemotePlayerIdUI.h"
#include "game/play/room/RelayInRoomManager.h"

namespace Ovyn::SimpleCharacterController {
namespace {

using Relay::RelayInRoomManager;

constexpr float kSpeedDampTime = 0.05f;  // s
constexpr float kProbeHeight = 1;        // m

}  // namespace

void CharacterController::Describe(Description<CharacterController>& type) {
    OVYN_FIELDS(type, Anim, UseRootMotion, MoveSpeed, JumpForce, UseStopMove, StopMoveLayer, StopMoveDistance,
                CharacterHeight, ScreenOffset);
    OVYN_STATE(type, LocalPlayerCharacter, CC, CustomAnimationsTrigger, EnterExitVehicle, RemotePlayerIdUI, isGrounded,
               inputMagnitude);
    type.Property("IsLocalPlayer", &CharacterController::IsLocalPlayer);
    type.Method("SetPosition", &CharacterController::SetPosition);
}

CharacterController* CharacterController::OfActor(int actorNumber) {
    return Network::InRoom() ? RelayInRoomManager::Instance().GetPlayerCharacter(actorNumber)
                             : LocalPlayerCharacter.Get();
}

void CharacterController::OnCreate() {
    CC = Node().Get<CapsuleMover>();
    CustomAnimationsTrigger = Node().Get<CustomAnimTrigger>();
    EnterExitVehicle = Node().Get<VehicleController::EnterExitVehicleCharacter>();
    if (const auto hud = GameplayUI::Instance()) TpsCam = hud->CharacterCamera;
    // Filled before any tag exists; StartAsRemote reads it once the owner's name and colour can be
    // shown.
    tagPlace = {Node(), CharacterHeight, ScreenOffset};
    if (Anim) Anim->OnRootMotion.Subscribe(*this, &CharacterController::ApplyRootMotion);

    view = Node().GetOrAdd<NetworkView>();
    view->Receive("SetPosition", CallFrom::Owner, *this, &CharacterController::SetPosition);
    isLocalPlayer = view->IsMine();
    if (isLocalPlayer) LocalPlayerCharacter = this;
    // OfActor finds characters in a room through this registration, and so do the cars' get-in and
    // get-out calls.
    if (Network::InRoom()) RelayInRoomManager::Instance().AddPlayerCharacter(view->OwnerActorNumber(), *this);
}

void CharacterController::OnStart() {
    view->Observe(*this);
    if (isLocalPlayer) {
        StartAsLocal();
    } else {
        StartAsRemote();
    }
}

void CharacterController::OnFrame() {
    if (!isLocalPlayer) return AnimateFromStream();
    // A dance suspends walking, jumping and gravity alike.
    if (CustomAnimationsTrigger && CustomAnimationsTrigger->IsPlaying) return;
    Walk();
    JumpAndFall();
}

void CharacterController::OnPhysicsStep() {
    if (!isLocalPlayer) remotePose.Pull(Node());
}

void CharacterController::OnDestroy() {
    // The tag comes from the HUD, so it has to be removed explicitly.
    if (RemotePlayerIdUI) RemotePlayerIdUI->Node().Destroy();
}

void CharacterController::SendPosition() {
    // A character hidden in a car sends nothing, so the others do not move it.
    if (Node().IsActive()) view->Call("SetPosition", Relay::CallTarget::Others, {Node().Position(), Node().Rotation()});
}

void CharacterController::SetPosition(const Vec3& position, const Quat& rotation) {
    if (!Network::IsPlausible(position)) return;
    // The pose follower is reset too, or the next physics step would pull a copy back towards an
    // older streamed pose.
    remotePose.RestAt(position, rotation);
    Node().SetPose(position, rotation);
}

void CharacterController::DisappearInto(SceneObject& car, float tagHeight, const Vec3& tagOffset) {
    // Deactivation also marks the character as seated: in a room, GetOutRPC accepts only an
    // inactive one.
    Node().SetActive(false);
    MoveTag({car, tagHeight, tagOffset});
}

void CharacterController::ReappearAt(const Vec3& position) {
    // Moved while still hidden, so it does not flash up at the place where it got in. If
    // SetPosition refuses the position, the character reappears where it was hidden.
    SetPosition(position, Node().Rotation());
    // Drops the speed of a fall or jump that was cut short by getting in.
    playerVelocity = Vec3(0);
    Node().SetActive(true);
    MoveTag({Node(), CharacterHeight, ScreenOffset});
}

// A jump lasts a frame and the stream runs a few times a second, so a jump waits here until a state has carried it.
void CharacterController::WriteState(Relay::Values& state) const {
    // ReadState takes magnitude, jump and pose in this same order.
    state.insert(state.end(), {inputMagnitude, std::exchange(isJumpHeld, false)});
    RemotePose::Write(state, Node(), CC->Velocity());
}

// Each state that carries a jump plays it once.
void CharacterController::ReadState(StateReader& state) {
    state.Read(inputMagnitude, jumpInput);
    // Two states can arrive between frames; if the first carries a jump and the second does not,
    // the jump must survive.
    isJumpHeld = isJumpHeld || jumpInput;  // until the next frame plays it
    remotePose.Read(state);
}

void CharacterController::StartAsLocal() {
    Node().Name = "YOU_" + Node().Name;
    // The camera starts behind the character, so that the first thing seen is what it faces.
    if (TpsCam) TpsCam->x = Node().EulerAngles().y;
    if (const auto hud = GameplayUI::Instance()) hud->EnableCharacterMode(&Node());
    if (Network::InRoom())
        RelayInRoomManager::Instance().NewPlayerEntered.Subscribe(*this, &CharacterController::ShowNewcomerWhereWeAre);
}

Task<> CharacterController::StartAsRemote() {
    Node().Name = fmt::format("Remote_{}_{}", Node().Name, view->OwnerActorNumber());
    const auto hud = GameplayUI::Instance();
    const Relay::PlayerPtr owner = view->Owner();
    if (!hud || !owner) co_return;

    RemotePlayerIdUI = hud->CreateNameTag();
    // The slot index may not be known yet, and the tag's colour is looked up by it.
    co_await Until([&] { return Relay::GetPlayerIndex(owner) >= 0; });
    // The tag may have been destroyed during the wait.
    if (!RemotePlayerIdUI) co_return;
    RemotePlayerIdUI->SetTarget(tagPlace.Target, owner->NickName,
                                RelayInRoomManager::Instance().ColorOfSlot(Relay::GetPlayerIndex(owner)),
                                RelayInRoomManager::GetPlayerBadge(owner), tagPlace.Height, tagPlace.Offset);
}

Task<> CharacterController::ShowNewcomerWhereWeAre() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    // Sends nothing while we sit in a car; our own car reports its place separately.
    SendPosition();
    if (const auto car = VehicleController::CarController::LocalPlayerCar) car->SendPosition();
}

// The place is remembered, as a player can be seated before the tag has its name.
void CharacterController::MoveTag(const TagPlace& place) {
    tagPlace = place;
    if (RemotePlayerIdUI) RemotePlayerIdUI->SetTarget(place.Target, place.Height, place.Offset);
}

void CharacterController::Walk() {
    const Vec2 stick(TouchControls::Axis("Main-Joystick-X") + Input::Axis("Horizontal"),
                     TouchControls::Axis("Main-Joystick-Y") + Input::Axis("Vertical"));
    // Joystick and keys add up, and a diagonal (1, 1) has length 1.41, so the animation speed is
    // capped at 1.
    inputMagnitude = std::min(Length(stick), 1.0f);

    Vec3 move = (TpsCam ? TpsCam->Node().Rotation() : Quat()) * Vec3(stick.x, 0, stick.y);
    // Drops the camera's pitch, so that looking down does not push the character into the ground.
    move.y = 0;
    // A near-zero move has no direction to face; the old heading stays. Turning comes before
    // IsBlocked, which probes along the new heading, so a character at a wall can still turn away
    // from it.
    if (LengthSquared(move) >= 1e-10f) Node().SetRotation(LookRotation(move));
    if (IsBlocked()) {
        // Stops the walking animation here and, through the stream, on the copies. With root
        // motion this is what stops the movement, as the animation drives it.
        inputMagnitude = 0;
        move = Vec3(0);
    }
    if (!UseRootMotion) CC->Move(move * MoveSpeed * Time::Delta());
    Anim->SetFloat("Speed", inputMagnitude, kSpeedDampTime, Time::Delta());
}

void CharacterController::JumpAndFall() {
    // Fall speed must not build up on the ground, but an upward speed is kept.
    if (isGrounded && playerVelocity.y < 0) playerVelocity.y = 0;
    jumpInput = isGrounded && (TouchControls::WasPressed("Jump-Bttn") || Input::WasPressed(Key::Space));
    if (jumpInput) {
        isJumpHeld = true;
        // Take-off speed for a height of 1.5 times JumpForce: with 1 and -9.81 it is sqrt(29.43),
        // about 5.42 m/s, which rises 1.5 m. Gravity has to stay negative for the root to exist.
        playerVelocity.y += std::sqrt(JumpForce * -3 * gravityValue);
        Anim->SetTrigger("Jump");
    }
    // Applied on the ground as well: a 0.02 s frame gives about -0.2 m/s and a move of -0.004 m,
    // enough downward push for the ground check that follows.
    playerVelocity.y += gravityValue * Time::Delta();
    CC->Move(playerVelocity * Time::Delta());
    isGrounded = CC->IsGrounded();  // after the move that presses it down, not after a level one
}

bool CharacterController::IsBlocked() const {
    return UseStopMove && Physics::Raycast(Node().Position() + kUp * kProbeHeight, Node().Forward(), StopMoveDistance,
                                           StopMoveLayer, Triggers::Ignore);
}

void CharacterController::AnimateFromStream() {
    // The magnitude came over the network, so it is limited again here.
    Anim->SetFloat("Speed", Clamp01(inputMagnitude), kSpeedDampTime, Time::Delta());
    if (std::exchange(isJumpHeld, false)) Anim->SetTrigger("Jump");
}

void CharacterController::ApplyRootMotion(const Vec3& movement) {
    // With root motion off, Walk moves the character, and taking this movement too would count it
    // twice.
    if (UseRootMotion) CC->Move(movement);
}

}  // namespace Ovyn::SimpleCharacterController
