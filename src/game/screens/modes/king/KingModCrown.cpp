#include "game/screens/modes/king/KingModCrown.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/Tween.h"
#include "game/play/hud/GameplayUI.h"
#include "game/screens/modes/king/KingModManager.h"
#include "game/screens/modes/king/KingModPlayer.h"

namespace Ovyn {

constexpr float kBobHeight = 0.75f;
constexpr float kBobSeconds = 2;
constexpr float kBobDelay = 1;
constexpr float kTurnRate = 10;  // a second

void KingModCrown::Describe(Description<KingModCrown>& type) {
    OVYN_FIELDS(type, CrownMeshRoot, GlowEffect);
    OVYN_STATE(type, CrownOnRefPoint);
    type.Property("IsPickedUp", &KingModCrown::IsPickedUp);
}

void KingModCrown::OnCreate() {
    startPosition = Node().Position();
    startRotation = Node().Rotation();
    AnimateCrown();
    if (const auto manager = KingModManager::Instance()) manager->KingModCrownRef = this;
    // The news of a king can arrive before the crown does.
    if (KingModManager::CurrentKing) CrownOnRefPoint = KingModManager::CurrentKing->CrownOnPoint;
}

void KingModCrown::AnimateCrown() {
    if (std::exchange(animating, true)) return;
    Tween::MoveLocalTo(*CrownMeshRoot, kUp * kBobHeight, kBobSeconds)
        .Delayed(kBobDelay)
        .Looped(Tween::kForever, LoopKind::Yoyo);
}

// Each client's copy of the king's car was somewhere else when it went; the start is the same for all.
void KingModCrown::PutBack() {
    CrownOnRefPoint = nullptr;
    isPickedUp = false;
    Node().SetPose(startPosition, startRotation);
}

void KingModCrown::StopBobbing() {
    if (!std::exchange(animating, false)) return;
    Tween::StopAll(*CrownMeshRoot);
    CrownMeshRoot->SetLocalPosition(Vec3(0));
}

void KingModCrown::OnTriggerEnter(Collider& other) {
    KingModPlayer* player = KingModPlayer::OfCar(other);
    if (isPickedUp || !player) return;
    player->ClaimCrown();
    isPickedUp = true;
}

// Late, so that it does not trail a frame behind its car.
void KingModCrown::OnLateFrame() {
    const auto hud = GameplayUI::Instance();
    if (const Camera* camera = hud ? hud->CurrentCamera() : nullptr) TurnToward(*GlowEffect, camera->Node().Position());
    if (!CrownOnRefPoint) return AnimateCrown();
    Node().SetPose(CrownOnRefPoint->Position(), CrownOnRefPoint->Rotation());
    StopBobbing();
}

void TurnToward(SceneObject& object, const Vec3& point) {
    const Quat facing = LookRotation(ProjectOnPlane(point - object.Position(), kUp));
    object.SetRotation(Slerp(object.Rotation(), facing, Time::Delta() * kTurnRate));
}

}  // namespace Ovyn
