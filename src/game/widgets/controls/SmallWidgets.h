#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Ovyn {

class GridLayout;
class Label;

/// Shows "v" and the game's version on the label of its object.
class AppVersionText : public Component {
    void OnCreate() override;
};

/// Shows what a player wrote on one line of the label on its object: as much as fits, from where it begins to be
/// read, with an ellipsis where it was cut. So an Arabic name keeps its right end and an English one its left, in
/// either direction of the interface. What no font draws and direction controls are left out. It fits the text again
/// whenever the room for it changes.
class OneLineText : public Component {
public:
    /// Adds the component to the label's object if it has none.
    static void Show(Label& label, std::string_view written);

private:
    void OnLateFrame() override;
    void Fit(float room);
    /// The width for the text: the label's, or where the label takes the width of its text, its widest or its
    /// parent's.
    float Room() const;

    std::u32string letters;
    float fittedTo = -1;
};

/// Shows `Notice`, which says what to do, exactly while no row of `List` shows. Its own object stays active, so that
/// it notices rows going as well as coming, also those that a row hides itself.
class EmptyListNotice : public Component {
public:
    Ref<SceneObject> List;
    Ref<SceneObject> Notice;

    static void Describe(Description<EmptyListNotice>& type);

private:
    void OnLateFrame() override;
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
