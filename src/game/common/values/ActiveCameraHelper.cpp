/*
 * Finds the camera for visibility tests only when one is asked for, and keeps it for later calls.
 */
#include "game/common/values/ActiveCameraHelper.h"

#include "engine/render/Camera.h"

namespace Ovyn::Common {

void ActiveCameraHelper::Describe(Description<ActiveCameraHelper>& type) {
    OVYN_FIELDS(type, activeCamera);
}

Camera& ActiveCameraHelper::ActiveCamera() {
    // Setting null does not leave the helper without a camera: the next call starts this search
    // again.
    if (!activeCamera) activeCamera = Camera::Main();
    if (!activeCamera) {
        Log::Info("[ActiveCameraHelper] Creating new Camera!");
        activeCamera = SceneObject::Create("Camera").Add<Camera>();
    }
    return *activeCamera;
}

void ActiveCameraHelper::SetActiveCamera(Camera* camera) {
    activeCamera = camera;
}

bool ActiveCameraHelper::CheckIfVisible(const Bounds& bounds) {
    return ActiveCamera().Sees(bounds);
}

}  // namespace Ovyn::Common
