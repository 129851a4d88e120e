#include "game/screens/modes/king/KingModPlayer.h"

#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "game/common/text/LanguageSelector.h"
#include "game/common/text/LocalizedString.h"
#include "game/online/network/Network.h"
#include "game/play/ai/AICarDriver.h"
#include "game/play/car/CarController.h"
#include "game/screens/modes/king/KingModCrown.h"
#include "game/screens/modes/king/KingModManager.h"

namespace Ovyn {

constexpr const char* kGetCrownCall = "GetCrown";
constexpr float kCooldownSeconds = 3;
constexpr float kFleeRadius = 15;
constexpr float kArrivalRadius = 5;

void KingModPlayer::Describe(Description<KingModPlayer>& type) {
    OVYN_FIELDS(type, PView, CrownOnPoint);
    OVYN_STATE(type, IsInCooldown, CarScript, BotTargetPoint, BotScript, Arrow);
    type.Property("HasTheCrown", &KingModPlayer::HasTheCrown);
    type.Method("ClaimCrown", &KingModPlayer::ClaimCrown);
}

KingModPlayer* KingModPlayer::OfCar(const Collider& collider) {
    return collider.Node().Tag == "Car" ? collider.Node().GetInParents<KingModPlayer>() : nullptr;
}

void KingModPlayer::OnCreate() {
    if (!Match::IsPlaying(GameMods::King)) {
        SetEnabled(false);
        return Remove();
    }
    if (!PView) PView = Node().Get<NetworkView>();
    CarScript = Node().Get<VehicleController::CarController>();
    PView->Observe(*this);
    // Each client decides a touch by its own physics, for any car.
    PView->Receive(kGetCrownCall, CallFrom::Anyone, *this, &KingModPlayer::GetCrown);
}

void KingModPlayer::OnStart() {
    if (CarScript->IsAICar) {
        BotTargetPoint = &SceneObject::Create("[Bot-Target-Point]_" + Node().Name);
        BotTargetPoint->SetPosition(Node().Position());
        BotScript = Node().Get<CarAI::AICarDriver>();
        if (!BotScript->FollowTarget) BotScript->FollowTarget = BotTargetPoint;
    } else if (CarScript->IsLocalPlayer) {
        Arrow = Instantiate("Crown-Arrow", {.Parent = CrownOnPoint});
    }
}

// A car goes with its player, and a departed player cannot win.
void KingModPlayer::OnDestroy() {
    if (BotTargetPoint) BotTargetPoint->Destroy();
    if (HasTheCrown() && Network::InRoom()) KingModManager::FreeCrown();
}

bool KingModPlayer::HasTheCrown() const {
    return KingModManager::CurrentKing.Get() == this;
}

void KingModPlayer::OnFrame() {
    if (!PView->IsMine()) return;
    if (BotScript) ChooseBotTarget();
    if (Arrow) PointArrow();
}

void KingModPlayer::ChooseBotTarget() {
    if (HasTheCrown()) {
        BotScript->FollowTarget = BotTargetPoint;
        if (Distance(Node().Position(), BotTargetPoint->Position()) < kArrivalRadius) PickPlaceToFlee();
    } else if (const KingModCrown* crown = KingModManager::Crown()) {
        BotScript->FollowTarget = &crown->Node();
    }
}

void KingModPlayer::PickPlaceToFlee() {
    const Vec3 nearby = Node().Position() + Random::InsideUnitSphere() * kFleeRadius;
    if (const auto place = Navigation::Sample(nearby, kFleeRadius, Navigation::AreaMask("Walkable"))) {
        BotTargetPoint->SetPosition(*place);
    }
}

void KingModPlayer::PointArrow() {
    Arrow->SetActive(!HasTheCrown());
    const KingModCrown* crown = KingModManager::Crown();
    if (crown && !HasTheCrown()) TurnToward(*Arrow, crown->Node().Position());
}

void KingModPlayer::OnContactEnter(const Contact& contact) {
    const KingModPlayer* other = contact.Other ? OfCar(*contact.Other) : nullptr;
    if (other && other != this && other->HasTheCrown() && !other->IsInCooldown) ClaimCrown();
}

void KingModPlayer::ClaimCrown() {
    PView->Call(kGetCrownCall, Relay::CallTarget::AllBufferedViaServer);
}

void KingModPlayer::GetCrown() {
    if (KingModCrown* crown = KingModManager::Crown()) crown->CrownOnRefPoint = CrownOnPoint;
    if (const auto manager = KingModManager::Instance()) manager->ShowKing(KingName());
    KingModManager::CurrentCrownHolderActorNr = PView->OwnerActorNumber();
    KingModManager::CurrentKing = this;
    // A repeat of the call starts the cooldown again, and an earlier one must not end it.
    cooldown.Stop();
    cooldown = CoolDown();
    if (BotTargetPoint && PView->IsMine()) PickPlaceToFlee();
}

std::string KingModPlayer::KingName() const {
    if (!CarScript->IsLocalPlayer || CarScript->IsAICar) return CarScript->NickName;
    const std::string text = LocalizedString("!أنت الملك", "YOU").GetValue();
    // The mark stands where it is seen, on the left; read from the right, that is the end of the text.
    return LanguageSelector::IsArabic() ? text.substr(1) + text.front() : text;
}

// Every client starts the cooldown itself, on the same call in the same order. The owner's word comes later: a state
// written before the call would end the cooldown here at once, and a hostile owner could keep its king safe for good.
void KingModPlayer::ReadState(StateReader& state) {
    bool ownersCooldown = false;
    state.Read(ownersCooldown);
}

Routine KingModPlayer::CoolDown() {
    IsInCooldown = true;
    co_await NextFrame();
    co_await Seconds(kCooldownSeconds);
    IsInCooldown = false;
}

}  // namespace Ovyn
