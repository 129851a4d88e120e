/*
 * Recomputes the frame's anchors when enabled and again late in each frame, writing them only when
 * they differ.
 */
#include "game/screens/garage/GarageSideRoom.h"

#include "engine/ui/Frame.h"
#include "engine/ui/Layouts.h"
#include "game/customization/cameras/GarageOrbitCamera.h"

namespace Ovyn {

void GarageSideRoom::Describe(Description<GarageSideRoom>& type) {
    OVYN_FIELDS(type, IsPanel);
}

void GarageSideRoom::OnEnable() {
    Fit();
}

void GarageSideRoom::OnLateFrame() {
    Fit();
}

void GarageSideRoom::Fit() const {
    Frame& frame = Frame::Of(Node());
    // With a panel share of 0.3 the edge is 0.7: the panel starts there and the tray ends there.
    const float edge = 1 - GarageOrbitCamera::SidePanelShare();
    const Vec2 min = IsPanel ? Vec2(edge, frame.AnchorMin().y) : frame.AnchorMin();
    const Vec2 max = IsPanel ? frame.AnchorMax() : Vec2(edge, frame.AnchorMax().y);
    if (min != frame.AnchorMin() || max != frame.AnchorMax()) frame.SetAnchors(min, max);
    if (!IsPanel) ShrinkToRoom();
}

void GarageSideRoom::ShrinkToRoom() const {
    const RowLayout* row = Node().Get<RowLayout>();
    if (!row) return;
    const float wanted = row->PreferredWidth();
    // A row wanting 1000 in a room of 800 gets 0.8; a narrower row is never enlarged.
    const float scale = wanted > 0 ? std::min(1.0f, Frame::Of(Node()).Extent().x / wanted) : 1.0f;
    if (Node().LocalScale() != Vec3(scale)) Node().SetLocalScale(Vec3(scale));
}

}  // namespace Ovyn
