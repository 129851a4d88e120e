/*
 * Places name tags over their targets in passes that build on each other. Each tag is projected to
 * the screen and stacked on those of the same target, then pulled inside the screen and below the
 * banners. Once all tags of a container are placed, Spread pushes overlapping ones apart, nearest
 * first. TopBanner objects enter and leave a shared list as they are enabled and disabled, and
 * both the placing and the spreading read their rectangles from it.
 */
#include "game/play/hud/RemotePlayerIdUI.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GetFinal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/play/hud/GameplayUI.h"
#include "game/profile/setup/GameResources.h"
#include "game/widgets/controls/SmallWidgets.h"

namespace Ovyn::Common::UI {
namespace {

constexpr float kLeastLift = 50;   // px
constexpr float kEdgeMargin = 16;  // canvas units: from the screen's edges and from the banners
constexpr float kTagGap = 6;       // canvas units between two tags that would touch

std::vector<Ref<TopBanner>>& ShownBanners() {
    static std::vector<Ref<TopBanner>> banners;
    return banners;
}

bool Overlap(const Rect& a, const Rect& b, float gap) {
    // The comparisons are strict, so boxes exactly one gap apart do not count as touching.
    // SpreadNameTags moves a box to just that distance.
    return a.Min().x < b.Max().x + gap && b.Min().x < a.Max().x + gap && a.Min().y < b.Max().y + gap &&
           b.Min().y < a.Max().y + gap;
}

}  // namespace

std::vector<float> SpreadNameTags(std::vector<NameTagBox> tags, float gap) {
    std::vector<float> shifts(tags.size(), 0.0f);
    // Example with gap 6: a placed tag spans 100 to 120 in height and the next one 110 to 130.
    // Going up takes 120 + 6 - 110 = 16, giving 126 to 146. Under a ceiling of 140 that does not
    // fit, so it moves by 100 - 6 - 130 = -36, to 74 to 94.
    for (size_t i = 0; i < tags.size(); ++i) {
        // A reference into the local copy, so later tags are tested against where this one ended
        // up. The returned shifts follow the order of the input.
        Rect& box = tags[i].Box;
        // Once it goes down it keeps going down, so that it cannot swing between two tags; each placed tag is then
        // passed at most once each way.
        bool goingDown = false;
        // The bound makes the loop end even in a crowd; for the first tag it is zero, so the
        // nearest never moves.
        for (size_t step = 0; step < 2 * i; ++step) {
            const auto covered = std::find_if(tags.begin(), tags.begin() + static_cast<std::ptrdiff_t>(i),
                                              [&](const NameTagBox& placed) { return Overlap(box, placed.Box, gap); });
            if (covered == tags.begin() + static_cast<std::ptrdiff_t>(i)) break;
            const float up = covered->Box.Max().y + gap - box.Min().y;
            goingDown = goingDown || box.Max().y + up > tags[i].Ceiling;
            const float shift = goingDown ? covered->Box.Min().y - gap - box.Max().y : up;
            box.y += shift;
            shifts[i] += shift;
        }
    }
    return shifts;
}

std::vector<Rect> TopBanner::ShownRects() {
    std::vector<Rect> rects;
    rects.reserve(ShownBanners().size());
    for (const auto& banner : ShownBanners())
        if (banner) rects.push_back(Frame::Of(*banner).ScreenRect());
    return rects;
}

void TopBanner::OnEnable() {
    ShownBanners().push_back(this);
}

void TopBanner::OnDisable() {
    // Entries whose banner is already gone are dropped in the same sweep.
    std::erase_if(ShownBanners(), [this](const Ref<TopBanner>& banner) { return !banner || banner.Get() == this; });
}

void RemotePlayerIdUI::Describe(Description<RemotePlayerIdUI>& type) {
    OVYN_FIELDS(type, Root, PlayerNameText, PlayerColor, PlayerBadge, TargetHeight, ScreenOffset, HideDistance);
    OVYN_STATE(type, Distance, target);
}

void RemotePlayerIdUI::SetTarget(SceneObject* newTarget, float targetHeight, const Vec3& screenOffset) {
    target = newTarget;
    // A mesh, because the bounds of a flare or an idle emitter say nothing of where the target is.
    targetRenderer = newTarget ? newTarget->GetInChildren<MeshRenderer>() : nullptr;
    if (targetHeight > 0) TargetHeight = targetHeight;
    // An offset of 20 px upwards becomes 50, while larger ones are kept.
    ScreenOffset = {screenOffset.x, std::max(screenOffset.y, kLeastLift), screenOffset.z};
}

void RemotePlayerIdUI::SetTarget(SceneObject* newTarget, const std::string& playerName, const Color& playerColor,
                                 Badges playerBadge, float targetHeight, const Vec3& screenOffset) {
    SetTarget(newTarget, targetHeight, screenOffset);
    if (PlayerNameText) OneLineText::Show(*PlayerNameText, playerName);
    if (PlayerColor) PlayerColor->Color = playerColor;
    if (!PlayerBadge) return;
    PlayerBadge->Sprite = GameResources::BadgeImage(playerBadge);
    // Without a sprite the image is switched off, which also keeps it out of ScreenBox.
    PlayerBadge->SetEnabled(PlayerBadge->Sprite != nullptr);
}

void RemotePlayerIdUI::OnLateFrame() {
    if (placedFrame == Time::Frame()) return;
    if (!Node().Parent()) {
        Place();
        return;
    }
    const SceneObject& container = *Node().Parent();
    for (int i = 0; i < container.ChildCount(); ++i) {
        auto* tag = GetFinal<RemotePlayerIdUI>(container.Child(i));
        if (!tag || !tag->IsActiveAndEnabled()) continue;
        // The loop reaches this tag too. The marks make the other tags return early from their own
        // OnLateFrame, so they are not placed again after Spread has moved them.
        tag->placedFrame = Time::Frame();
        tag->Place();
    }
    Spread();
}

void RemotePlayerIdUI::Place() {
    const std::optional<Vec3> place = ScreenPlace();
    const bool wasShown = Root && Root->IsActiveSelf();
    // Root has to be active before the layout below and the measuring in KeepOnScreen.
    SetActive(Root, place.has_value());
    if (!place) return;
    Node().SetPosition(*place);
    if (!wasShown) Frame::Of(*this).LayOutChildren();  // its size, which the next step needs, is there from now on
    KeepOnScreen();
}

Rect RemotePlayerIdUI::ScreenBox() const {
    // Root must be set: KeepOnScreen checks it first, and Spread keeps only tags that have one.
    const Rect tag = Frame::Of(*Root).ScreenRect();
    if (!PlayerBadge || !PlayerBadge->IsEnabled()) return tag;
    const Rect badge = Frame::Of(*PlayerBadge).ScreenRect();
    return Rect::Between(glm::min(tag.Min(), badge.Min()), glm::max(tag.Max(), badge.Max()));
}

void RemotePlayerIdUI::KeepOnScreen() {
    if (!Root || !Node().Parent()) return;
    Rect tag = ScreenBox();
    const Rect screen = Frame::Of(*Node().Parent()).ScreenRect();
    const float margin = kEdgeMargin * Canvas::Scale();

    // The left edge wins on a screen too narrow for the tag, and the top edge on one too low.
    Vec2 move(0);
    // On a screen 0 to 1000 wide with margin 16, a tag from 950 to 1030 gets max(16 - 950, min(0,
    // 984 - 1030)) = -46 and ends at 984.
    move.x = std::max(screen.Min().x + margin - tag.Min().x, std::min(0.0f, screen.Max().x - margin - tag.Max().x));
    move.y = std::min(screen.Max().y - margin - tag.Max().y, std::max(0.0f, screen.Min().y + margin - tag.Min().y));
    tag.x += move.x;
    tag.y += move.y;

    // Below each banner that it would touch; a banner further down may then be in the way in its turn.
    const std::vector<Rect> banners = TopBanner::ShownRects();
    // Passes repeat until one leaves the tag where it is. Moves go downwards only, so a second
    // pass is needed when the list holds a lower banner before a higher one.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& banner : banners) {
            const bool across = tag.Max().x > banner.Min().x - margin && tag.Min().x < banner.Max().x + margin;
            const float clearance = banner.Min().y - margin - tag.Max().y;
            // Skips banners beside the tag, those already far enough above it, and those lying
            // wholly below it.
            if (!across || clearance >= 0 || tag.Min().y > banner.Max().y + margin) continue;
            tag.y += clearance;
            move.y += clearance;
            moved = true;
        }
    }
    // The moves were worked out on a copy of the box; the pivot takes their sum in one step.
    if (move != Vec2(0)) Node().SetPosition(Node().Position() + Vec3(move, 0));
}

void RemotePlayerIdUI::Spread() const {
    std::vector<RemotePlayerIdUI*> shown;
    SceneObject& container = *Node().Parent();
    for (int i = 0; i < container.ChildCount(); ++i) {
        auto* tag = GetFinal<RemotePlayerIdUI>(container.Child(i));
        if (tag && tag->IsActiveAndEnabled() && tag->Root && tag->Root->IsActiveSelf()) shown.push_back(tag);
    }
    if (shown.size() < 2) return;
    // Those who share a car have one distance, and keep the order in which they are stacked.
    std::ranges::sort(shown, [](const RemotePlayerIdUI* a, const RemotePlayerIdUI* b) {
        // Distance was refreshed by Place earlier in this frame. The sibling index breaks ties, so
        // equal distances give the same order in each frame.
        return std::pair(a->Distance, a->Node().SiblingIndex()) < std::pair(b->Distance, b->Node().SiblingIndex());
    });

    const float margin = kEdgeMargin * Canvas::Scale();
    const float top = Frame::Of(container).ScreenRect().Max().y - margin;
    const std::vector<Rect> banners = TopBanner::ShownRects();
    std::vector<NameTagBox> boxes;
    for (const RemotePlayerIdUI* tag : shown) {
        NameTagBox& box = boxes.emplace_back(NameTagBox{tag->ScreenBox(), top});
        for (const Rect& banner : banners) {
            const bool across = box.Box.Max().x > banner.Min().x - margin && box.Box.Min().x < banner.Max().x + margin;
            // A banner lowers the ceiling only when its centre is above the tag's; one further
            // down does not limit how far the tag may rise.
            if (across && banner.Center().y > box.Box.Center().y)
                box.Ceiling = std::min(box.Ceiling, banner.Min().y - margin);
        }
    }
    const std::vector<float> shifts = SpreadNameTags(std::move(boxes), kTagGap * Canvas::Scale());
    for (size_t i = 0; i < shown.size(); ++i)
        if (shifts[i] != 0) shown[i]->Node().SetPosition(shown[i]->Node().Position() + Vec3(0, shifts[i], 0));
}

std::optional<Vec3> RemotePlayerIdUI::ScreenPlace() {
    const auto hud = GameplayUI::Instance();
    const Camera* camera = hud ? hud->CurrentCamera() : nullptr;
    if (!target || !camera) return std::nullopt;

    // Stored before the tests below, so it is up to date even for a tag that is then hidden by
    // distance.
    Distance = Ovyn::Distance(target->Position(), camera->Node().Position());
    if (Distance > HideDistance || (targetRenderer && !targetRenderer->IsVisible())) return std::nullopt;

    const Vec3 point = camera->WorldToScreen(target->Position() + kUp * TargetHeight);
    // A depth of zero or less means the point is not in front of the camera, so its screen
    // position is of no use.
    if (point.z <= 0) return std::nullopt;
    return Vec3(Vec2(point + ScreenOffset) + Vec2(0, HeightOfTagsBelow()), 0);
}

// The tags of those who share a car are stacked, in the order they were made.
float RemotePlayerIdUI::HeightOfTagsBelow() const {
    float height = 0;
    // Counts earlier siblings alone, so the first tag of a car stays at the base. With two tags of
    // 40 px before it, a third is raised by 80.
    for (int i = 0; i < Node().SiblingIndex(); ++i) {
        const auto* other = GetFinal<RemotePlayerIdUI>(Node().Parent()->Child(i));
        if (other && other->Root && other->target.Get() == target.Get())
            height += Frame::Of(*other->Root).ScreenRect().height;
    }
    return height;
}

}  // namespace Ovyn::Common::UI
