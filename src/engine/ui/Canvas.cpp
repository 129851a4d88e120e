/*
 * Keeps track of the enabled canvases and fits those without a canvas above them to the screen.
 * `UpdateLayout` sizes a root before it lays out the children, since they depend on its size.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GetFinal.h"

namespace Ovyn {
namespace {

std::vector<Canvas*> enabledCanvases;

Vec2 ScreenSize() {
    return Vec2(Screen::Width(), Screen::Height());
}

}  // namespace

void Canvas::Describe(Description<Canvas>& type) {
    OVYN_FIELDS(type, Order);
}

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots;
    roots.reserve(enabledCanvases.size());
    std::ranges::copy_if(enabledCanvases, std::back_inserter(roots), &Canvas::IsRoot);
    return roots;
}

float Canvas::Scale() {
    // The smaller ratio wins: 1920 x 1080 pixels give a scale of 1, while 1080 x 1920 gives 0.75
    // and so 1440 units across.
    return std::min(ScreenSize().y / kDesignSize.y, ScreenSize().x / kNarrowestWidth);
}

void Canvas::OnEnable() {
    enabledCanvases.push_back(this);
    if (IsRoot()) UpdateLayout();
}

void Canvas::OnDisable() {
    // The list holds plain pointers, so a canvas must leave it before it is destroyed.
    std::erase(enabledCanvases, this);
}

void Canvas::UpdateLayout() {
    if (IsRoot()) CoverScreen();
    Frame::Of(*this).LayOutChildren();
}

// Asked of every canvas on each frame, up to the top of its hierarchy.
bool Canvas::IsRoot() const {
    for (const SceneObject* above = Node().Parent(); above; above = above->Parent()) {
        if (GetFinal<Canvas>(*above)) return false;
    }
    return true;
}

void Canvas::CoverScreen() {
    const Vec3 center(ScreenSize() / 2.0f, 0);
    if (Node().LocalPosition() != center) Node().SetLocalPosition(center);
    if (Node().LocalScale() != Vec3(Scale())) Node().SetLocalScale(Vec3(Scale()));
    // The size is in units, so the scale is divided out again.
    Frame::Of(*this).PlaceAsRoot(ScreenSize() / Scale());
}

}  // namespace Ovyn
