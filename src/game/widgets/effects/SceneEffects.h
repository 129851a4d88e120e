#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

class Light;
class MeshRenderer;

/// Makes the first mesh on or below its object glow with the light on that object.
class LightBox : public Component {
    void OnCreate() override;
    void OnFrame() override;

    Ref<Light> _light;
    Ref<MeshRenderer> boxRenderer;
};

/// Gives its object the world rotation of another.
class WheelRotation : public Component {
public:
    Ref<SceneObject> RefTransform;

    static void Describe(Description<WheelRotation>& type);

private:
    void OnLateFrame() override;
};

}  // namespace Ovyn
