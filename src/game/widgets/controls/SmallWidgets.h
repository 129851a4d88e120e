#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Ovyn {

class GridLayout;
class Label;

/// Shows "v" and the game's version on the label of its object.
class AppVersionText : public Component {
    void OnCreate() override;
};

namespace UI {

/// Shows the value of the slider on its object.
class SliderValueLabel : public Component {
public:
    Ref<Ovyn::Label> Label;

    static void Describe(Description<SliderValueLabel>& type);

private:
    void OnStart() override;
    void Show(float value);
};

}  // namespace UI

namespace Common::UI {

/// Makes two columns of a grid fill its object's width.
class EvenSizeGrid : public Component {
public:
    /// By default the one on the same object.
    Ref<GridLayout> TargetGrid;

    static void Describe(Description<EvenSizeGrid>& type);

private:
    void OnEnable() override { UpdateOnceLaidOut(); }
    Routine UpdateOnceLaidOut();
    void UpdateCellSize();
};

/// Switches two sets of objects with the toggle on its object.
class ExtendedToggle : public Component {
public:
    std::vector<Ref<SceneObject>> OnObjects;
    std::vector<Ref<SceneObject>> OffObjects;

    static void Describe(Description<ExtendedToggle>& type);

private:
    void OnStart() override;
    void Apply(bool isOn);

    bool value = false;
};

}  // namespace Common::UI
}  // namespace Ovyn
