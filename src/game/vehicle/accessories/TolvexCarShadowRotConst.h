#pragma once

#include "game/vehicle/controller/TolvexCarControllerV.h"

namespace Ovyn {

/// Keeps a blob shadow facing the ground, turning only with the heading of the car above it.
class TolvexCarShadowRotConst : public Component {
private:
    void OnStart() override {
        if (const auto* car = Node().GetInParents<TolvexCarControllerV>()) root = car->Node();
    }

    void OnFrame() override {
        if (root) Node().SetEulerAngles({90, root->EulerAngles().y, 0});
    }

    Ref<SceneObject> root;
};

}  // namespace Ovyn
