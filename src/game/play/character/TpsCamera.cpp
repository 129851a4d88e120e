/*
 * Each late frame, input is added to a yaw and a clamped pitch, and the node eases towards the
 * orbit point they give around the target. Without a target the camera stands still and input is
 * dropped.
 */
#include "game/play/character/TpsCamera.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/TouchControls.h"

namespace Ovyn::SimpleCharacterController {
namespace {

constexpr float kMouseGain = 3;
constexpr float kCatchUp = 0.8f;  // of the way, each frame

}  // namespace

void TpsCamera::Describe(Description<TpsCamera>& type) {
    OVYN_FIELDS(type, Target, Cam, Offset, YMinMax, Sensitivity, Distance, x, y);
}

void TpsCamera::SetTarget(SceneObject* target) {
    Target = target;
}

void TpsCamera::OnCreate() {
    if (!Cam) Cam = Node().Get<Camera>();
}

void TpsCamera::OnLateFrame() {
    if (!Target) return;
    const Vec2 turn = Turn() * Sensitivity;
    x += turn.x;
    y = Clamp(y - turn.y, YMinMax.x, YMinMax.y);

    const Vec3 focus = Target->Position() + Offset;
    // The rotated vector is the camera's place relative to the focus. At 0.8 a gap of 5 m shrinks
    // to 1 m in one frame and 0.2 m in the next.
    Node().SetPosition(Lerp(Node().Position(), focus + Euler(y, x, 0) * Vec3(0, 0, -Distance), kCatchUp));
    Node().LookAt(focus);
}

Vec2 TpsCamera::Turn() const {
    if (TouchControls::HasAxis("TouchPad-X"))
        return {TouchControls::Axis("TouchPad-X"), TouchControls::Axis("TouchPad-Y")};
    return Vec2(Input::Axis("Mouse X"), Input::Axis("Mouse Y")) * kMouseGain;
}

}  // namespace Ovyn::SimpleCharacterController
