#include "game/play/hud/RemotePlayerIdUI.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/common/text/StringExtension.h"
#include "game/play/hud/GameplayUI.h"
#include "game/profile/setup/GameResources.h"

namespace Ovyn::Common::UI {
namespace {

constexpr float kLeastLift = 50;  // px

}  // namespace

void RemotePlayerIdUI::Describe(Description<RemotePlayerIdUI>& type) {
    OVYN_FIELDS(type, Root, PlayerNameText, PlayerColor, PlayerBadge, TargetHeight, ScreenOffset, HideDistance);
    OVYN_STATE(type, Distance, target);
}

void RemotePlayerIdUI::SetTarget(SceneObject* newTarget, float targetHeight, const Vec3& screenOffset) {
    target = newTarget;
    // A mesh, because the bounds of a flare or an idle emitter say nothing of where the target is.
    targetRenderer = newTarget ? newTarget->GetInChildren<MeshRenderer>() : nullptr;
    if (targetHeight > 0) TargetHeight = targetHeight;
    ScreenOffset = {screenOffset.x, std::max(screenOffset.y, kLeastLift), screenOffset.z};
}

void RemotePlayerIdUI::SetTarget(SceneObject* newTarget, const std::string& playerName, const Color& playerColor,
                                 Badges playerBadge, float targetHeight, const Vec3& screenOffset) {
    SetTarget(newTarget, targetHeight, screenOffset);
    if (PlayerNameText) PlayerNameText->SetText(StringExtension::FixPlayerText(playerName));
    if (PlayerColor) PlayerColor->Color = playerColor;
    if (!PlayerBadge) return;
    PlayerBadge->Sprite = GameResources::BadgeImage(playerBadge);
    PlayerBadge->SetEnabled(PlayerBadge->Sprite != nullptr);
}

void RemotePlayerIdUI::OnLateFrame() {
    const std::optional<Vec3> place = ScreenPlace();
    SetActive(Root, place.has_value());
    if (place) Node().SetPosition(*place);
}

std::optional<Vec3> RemotePlayerIdUI::ScreenPlace() {
    const auto hud = GameplayUI::Instance();
    const Camera* camera = hud ? hud->CurrentCamera() : nullptr;
    if (!target || !camera) return std::nullopt;

    Distance = Ovyn::Distance(target->Position(), camera->Node().Position());
    if (Distance > HideDistance || (targetRenderer && !targetRenderer->IsVisible())) return std::nullopt;

    const Vec3 point = camera->WorldToScreen(target->Position() + kUp * TargetHeight);
    if (point.z <= 0) return std::nullopt;
    return Vec3(Vec2(point + ScreenOffset) + Vec2(0, HeightOfTagsBelow()), 0);
}

// The tags of those who share a car are stacked, in the order they were made.
float RemotePlayerIdUI::HeightOfTagsBelow() const {
    float height = 0;
    for (int i = 0; i < Node().SiblingIndex(); ++i) {
        const auto* other = Node().Parent()->Child(i).Get<RemotePlayerIdUI>();
        if (other && other->Root && other->target.Get() == target.Get())
            height += Frame::Of(*other->Root).ScreenRect().height;
    }
    return height;
}

}  // namespace Ovyn::Common::UI
