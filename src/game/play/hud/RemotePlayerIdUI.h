#pragma once

#include <string>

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

/// The name tag that rides on the screen over another player or a bot.
class RemotePlayerIdUI : public Component {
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
    void OnLateFrame() override;

    /// Where the tag belongs on the screen; none while it should be hidden.
    std::optional<Vec3> ScreenPlace();
    float HeightOfTagsBelow() const;
    /// Moves the tag, placed at its pivot, so that it lies whole on the screen and below the top banners.
    void KeepOnScreen();

    Ref<SceneObject> target;
    Ref<Renderer> targetRenderer;
};

}  // namespace Common::UI
}  // namespace Ovyn
