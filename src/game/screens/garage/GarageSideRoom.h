#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

/// Keeps a frame of a garage section to its share of the screen: the side panel at the right (the left in Arabic,
/// with `Mirror`), or the tray in what the panel leaves beside it. The garage camera leaves the car the same room. A
/// tray whose row is wider than its room is drawn smaller, around its pivot, until it fits.
class GarageSideRoom : public Component {
public:
    bool IsPanel = true;

    static void Describe(Description<GarageSideRoom>& type);

    void OnEnable() override;
    void OnLateFrame() override;

private:
    void Fit() const;
    void ShrinkToRoom() const;
};

}  // namespace Ovyn
