#pragma once

#include "engine/ui/Pointer.h"

namespace Ovyn {

/// An area of the screen whose drags orbit the vehicle camera. It hides unless the settings enable mobile controls.
class TolvexCarMobileUIDrag : public Component, public DragListener {
public:
    bool isPressing = false;

    static void Describe(Description<TolvexCarMobileUIDrag>& type) { OVYN_STATE(type, isPressing); }

    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override;

private:
    void OnCreate() override;
    void OnDisable() override { isPressing = false; }
};

}  // namespace Ovyn
