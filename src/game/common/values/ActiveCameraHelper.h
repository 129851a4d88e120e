#pragma once

#include "game/common/Instancer.h"

namespace Ovyn {

class Camera;

namespace Common {

/// Knows the camera that visibility tests look through.
class ActiveCameraHelper : public InstancerF<ActiveCameraHelper> {
public:
    /// The one that was set, else the main camera, else a new one.
    Camera& ActiveCamera();
    void SetActiveCamera(Camera* camera);

    /// Whether the box touches the camera's view.
    bool CheckIfVisible(const Bounds& bounds);

    static void Describe(Description<ActiveCameraHelper>& type);

private:
    Ref<Camera> activeCamera;
};

}  // namespace Common
}  // namespace Ovyn
