/*
 * Passes drags on its area to the vehicle camera while mobile controls are enabled. `isPressing`
 * holds from the first drag event until the drag ends or the component is disabled, even when
 * there is no camera to turn.
 */
#include "game/vehicle/camera/TolvexCarMobileUIDrag.h"

#include "game/vehicle/camera/TolvexCarCamera.h"
#include "game/vehicle/settings/TolvexCarSettings.h"

namespace Ovyn {

void TolvexCarMobileUIDrag::OnCreate() {
    if (!TolvexCarSettings::Instance().mobileControllerEnabled) Node().SetActive(false);
}

void TolvexCarMobileUIDrag::OnDrag(const PointerEvent& event) {
    if (!TolvexCarSettings::Instance().mobileControllerEnabled) return;
    isPressing = true;
    if (TolvexCarCamera::Instance) TolvexCarCamera::Instance->OnDrag(event.Delta);
}

void TolvexCarMobileUIDrag::OnDragEnd(const PointerEvent&) {
    if (TolvexCarSettings::Instance().mobileControllerEnabled) isPressing = false;
}

}  // namespace Ovyn
