#pragma once

#include "engine/ui/Frame.h"
#include "engine/ui/Pointer.h"

namespace Ovyn {

/// Moves its `Content` inside the content's parent: by dragging, with inertia and a soft stop, and by the wheel.
/// The scroll offset is the content's anchored position. Content that fits rests at position 0.
class ScrollView : public Component, public DragListener {
public:
    Ref<Frame> Content;
    bool Horizontal = false;
    bool Vertical = true;

    static void Describe(Description<ScrollView>& type);

    /// 0 at the left end, 1 at the right.
    float HorizontalPosition() const { return NormalizedPosition(0); }
    void SetHorizontalPosition(float fraction) { SetNormalizedPosition(0, fraction); }
    /// 0 at the bottom, and for content that fits; 1 at the top.
    float VerticalPosition() const { return NormalizedPosition(1); }
    void SetVerticalPosition(float fraction) { SetNormalizedPosition(1, fraction); }
    /// How much of the content's height is in view, up to 1.
    float VisibleFraction() const;

    void StopMovement() { velocity = Vec2(0); }
    virtual void TurnWheel(float notches);

    /// A row of content that runs from the right, in Arabic, is shown from its right end.
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    bool TakesDrag(Vec2 direction) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

protected:
    virtual void StartAtReadingSide();
    /// The positions between which the content may rest.
    virtual Rect Range() const;
    /// One frame of movement while no finger holds the content.
    virtual void Coast(float seconds);
    Rect Viewport() const;
    Vec2 Velocity() const { return velocity; }

private:
    Vec2 Axes() const { return Vec2(Horizontal, Vertical); }
    Vec2 Overshoot(Vec2 position) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float fraction);

    std::optional<int> draggingFinger;
    Vec2 draggedThisFrame;
    Vec2 velocity;
};

/// A horizontal list that goes round: what leaves at one end comes back at the other.
/// Until `Init`, and when its items are too few to fill it, it is a plain scroll view.
class EndlessList : public ScrollView {
public:
    /// Takes the active children of the content over from its row layout.
    void Init();
    void OnLateFrame() override;

protected:
    void StartAtReadingSide() override {}  // it has no end to start from
    Rect Range() const override;

private:
    std::vector<Ref<Frame>> items;
    float lapLength = 0;
};

/// Horizontal pages, the active children of the content, each as wide as the view, of which one always comes to rest
/// in the middle.
class SnapView : public ScrollView {
public:
    Event<int> OnPanelChanged;

    static void Describe(Description<SnapView>& type);

    int PanelCount() const { return static_cast<int>(Panels().size()); }
    int CurrentPanel() const { return currentPanel; }
    /// Held to the panels there are.
    void GoToPanel(int index);

    void TurnWheel(float notches) override { GoToPanel(currentPanel - RoundToInt(notches)); }
    void OnDragEnd(const PointerEvent& event) override;
    void OnLateFrame() override;

protected:
    void StartAtReadingSide() override;
    void Coast(float seconds) override;

private:
    std::vector<Frame*> Panels() const;
    float RestingPosition(const Frame& panel) const;
    void FitPanels();

    int currentPanel = 0;
};

/// Shows where a vertical scroll view stands, and moves it when dragged. It hides its handle while everything fits.
class Scrollbar : public Component, public DragListener {
public:
    Ref<ScrollView> View;
    Ref<Frame> Handle;

    static void Describe(Description<Scrollbar>& type);

    float Value() const { return View ? View->VerticalPosition() : 0; }
    void SetValue(float fraction);

    void OnLateFrame() override;
    void OnDrag(const PointerEvent& event) override;
};

}  // namespace Ovyn
