#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/common/InspectorEvent.h"

namespace Ovyn {

class Image;
class Sprite;

namespace Common::UI {

/// One tab of a `ButtonToggleGroup`, on an object with a button.
class ButtonToggle : public Component {
public:
    /// Whether `ActiveObject` shows while the tab is selected, and `OtherObject` while it is not.
    bool ChangeObjects = false;
    Ref<SceneObject> ActiveObject;
    Ref<SceneObject> OtherObject;
    /// The tab's page.
    Ref<SceneObject> ConnectedUI;
    ToggleStateChangeEvent OnStateChanged;
    /// Takes the state's colour in place of the object's own image.
    Ref<Image> TargetImage;

    void SetActive(bool value, const std::shared_ptr<Sprite>& sprite = {}, std::optional<Color> color = {});
    void UpdateOutline(bool active);

    static void Describe(Description<ButtonToggle>& type);

private:
    void OnStart() override;

    Ref<Image> image;
};

/// Buttons of which one is selected. It listens to them from its third frame on, when it also reports its index.
class ButtonToggleGroup : public Component {
public:
    std::vector<Ref<ButtonToggle>> Toggles;
    /// Select `DefaultSelected` at start when nothing is selected.
    bool SelectDefault = false;
    int DefaultSelected = 0;
    /// Show only the selected toggle's `ActiveObject`.
    bool EnableDisableActiveObject = false;
    bool ChangeColor = true;
    Color ActiveColor = kWhite;
    Color NormalColor = kWhite;
    bool ChangeSprite = false;
    std::shared_ptr<Sprite> ActiveSprite;
    std::shared_ptr<Sprite> NormalSprite;
    /// Enable only the selected toggle's `Outline`.
    bool UseOutlineComponent = false;
    /// -1 for none.
    int ActiveIndex = -1;
    IntValueEvent OnValueChanged;

    /// An index out of range keeps the selection, but draws and reports it again.
    void UpdateSelected(int selected);
    void UpdateSelected(const ButtonToggle& selected);

    static void Describe(Description<ButtonToggleGroup>& type);

private:
    void OnStart() override { Initialize(); }

    Task<> Initialize();
    void ClickDefault();
    void Draw(ButtonToggle& toggle, bool active) const;
    bool IsInRange(int index) const { return index >= 0 && index < std::ssize(Toggles); }
};

}  // namespace Common::UI
}  // namespace Ovyn
