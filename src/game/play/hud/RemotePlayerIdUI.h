#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Ovyn {

class Image;
class Label;
class Renderer;
enum class Badges;

namespace Common::UI {

/// A banner along the top of the HUD, such as a mode's timer or leader. Name tags keep below the shown ones.
class TopBanner : public Component {
public:
    static void Describe(Description<TopBanner>&) {}
    /// Their boxes on the screen, in pixels.
    static std::vector<Rect> ShownRects();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A name tag's box on the screen, in pixels, and the highest its top may rise: below the screen's top and the
/// banners over it.
struct NameTagBox {
    Rect Box;
    float Ceiling = 0;
};

/// How far each tag moves up (down where negative) so that it covers none of those before it. The tags come nearest
/// first: a nearer one stays, and a farther one rises over what it would cover, or goes under it where there is no
/// room above.
std::vector<float> SpreadNameTags(std::vector<NameTagBox> tags, float gap);

/// The name tag that rides on the screen over another player or a bot.
class RemotePlayerIdUI final : public Component {
public:
    Ref<SceneObject> Root;
    Ref<Label> PlayerNameText;
    Ref<Image> PlayerColor;
    Ref<Image> PlayerBadge;
    float TargetHeight = 2.35f;  ///< m
    Vec3 ScreenOffset;           ///< px
    float HideDistance = 110;    ///< m
    float Distance = 0;          ///< m from the camera

    static void Describe(Description<RemotePlayerIdUI>& type);

    /// A height of 0 or less keeps the present one.
    void SetTarget(SceneObject* newTarget, float targetHeight, const Vec3& screenOffset);
    void SetTarget(SceneObject* newTarget, const std::string& playerName, const Color& playerColor, Badges playerBadge,
                   float targetHeight, const Vec3& screenOffset);

private:
    /// The first tag of a frame places every tag beside it, as their places depend on each other.
    void OnLateFrame() override;

    /// Shows or hides the tag, and puts it where it belongs.
    void Place();
    /// Where the tag belongs on the screen; none while it should be hidden.
    std::optional<Vec3> ScreenPlace();
    float HeightOfTagsBelow() const;
    /// Its box on the screen with the badge, which stands out of it.
    Rect ScreenBox() const;
    /// Moves the tag, placed at its pivot, so that it lies whole on the screen and below the top banners.
    void KeepOnScreen();
    /// Moves the shown tags beside this one off each other.
    void Spread() const;

    Ref<SceneObject> target;
    Ref<Renderer> targetRenderer;
    int placedFrame = -1;
};

}  // namespace Common::UI
}  // namespace Ovyn
