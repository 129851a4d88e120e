/*
 * Flattens object trees into lists of widgets, each with the paint state, order and pointer
 * blocking gathered on the way down. `Collect` walks depth first and gives each child its own copy
 * of the parent's widget, so siblings do not affect each other. `ScreenWidgets` runs it from the
 * root canvases and sorts for drawing, and `WidgetAt` searches that list from the back, so what is
 * drawn last is hit first. The list is rebuilt on each call.
 */
#include "engine/ui/Widgets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"

namespace Ovyn {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // The outer max keeps the result from turning inside out when the two do not overlap: for
    // 0..10 and 20..30 the far edge 10 is raised to 20, which leaves no width.
    return Rect::Between(min, glm::max(glm::min(a.Max(), b.Max()), min));
}

void ApplyLook(const Control& control, Widget& widget) {
    const Control::Look look = control.CurrentLook();
    widget.Paint.Alpha *= look.Alpha;
    widget.Paint.Lift = look.Lift;
    if (look.Scale == 1) return;
    // Scales about the centre by shifting first: with a centre of 50 and a scale of 0.9 the shift
    // is 5, and 50 lands on 5 + 45 = 50 again.
    const Vec3 center(widget.Frame->LocalRect().Center(), 0);
    widget.Paint.Transform *= Compose(center * (1 - look.Scale), Quat(), Vec3(look.Scale));
}

void Collect(SceneObject& object, Widget inherited, std::vector<Widget>& widgets) {
    inherited.Frame = &Frame::Of(object);
    // Alpha and transform pass down to children, but the lift of a control stays with its own
    // object.
    inherited.Paint.Lift = 0;
    bool masks = false;
    for (const auto& component : object.Components()) {
        if (component.get() == inherited.Frame) continue;
        if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            // Returns before the push and the children, so a disabled canvas hides its whole
            // subtree; other disabled components are merely skipped.
            if (!canvas->IsEnabled()) return;
            inherited.Order = canvas->Order;
            // A nested canvas is not cut off by the masks above it.
            inherited.Paint.Clip.reset();
        } else if (!component->IsEnabled()) {
            continue;
        } else if (const auto* group = dynamic_cast<const Group*>(component.get())) {
            inherited.Paint.Alpha *= Clamp01(group->Alpha);
            inherited.BlocksPointer = inherited.BlocksPointer && group->BlocksPointer;
        } else if (const auto* control = dynamic_cast<const Control*>(component.get())) {
            ApplyLook(*control, inherited);
        } else if (dynamic_cast<const Mask*>(component.get())) {
            masks = true;
        }
    }
    inherited.Sequence = widgets.size();
    widgets.push_back(inherited);

    // The object was pushed before this, so its mask clips what lies below it and not the object
    // itself.
    if (masks) {
        const Rect rect = inherited.Frame->ScreenRect();
        inherited.Paint.Clip = Intersection(rect, inherited.Paint.Clip.value_or(rect));
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        if (!child.IsActiveSelf()) continue;
        Widget below = inherited;
        below.Paint.Transform *= Compose(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
        Collect(child, below, widgets);
    }
}

bool StopsFingers(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        if (!component->IsEnabled()) return false;
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return (graphic && graphic->BlocksPointer) || dynamic_cast<const PressListener*>(component.get()) ||
               dynamic_cast<const DragListener*>(component.get());
    });
}

}  // namespace

std::vector<Widget> ScreenWidgets() {
    std::vector<Widget> widgets;
    for (Canvas* canvas : Canvas::Roots()) {
        Collect(canvas->Node(), {.Paint = {.Transform = canvas->Node().LocalToWorld()}}, widgets);
    }
    std::ranges::sort(widgets, {}, [](const Widget& widget) { return std::pair(widget.Order, widget.Sequence); });
    return widgets;
}

std::vector<Widget> WidgetsUnder(SceneObject& root) {
    std::vector<Widget> widgets;
    Collect(root, {}, widgets);
    return widgets;
}

SceneObject* WidgetAt(Vec2 point) {
    const std::vector<Widget> widgets = ScreenWidgets();
    const auto top = std::find_if(widgets.rbegin(), widgets.rend(), [&](const Widget& widget) {
        const bool isClipped = widget.Paint.Clip && !widget.Paint.Clip->Contains(point);
        return widget.BlocksPointer && !isClipped && widget.Frame->ContainsScreenPoint(point) &&
               StopsFingers(widget.Frame->Node());
    });
    return top == widgets.rend() ? nullptr : &top->Frame->Node();
}

}  // namespace Ovyn
