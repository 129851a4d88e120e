#pragma once

#include "engine/scene/Component.h"

namespace Ovyn {

/// The crown. It bobs on the map until a car touches it, and from then on rides on the king's car; when the king's
/// player leaves, it lies again where it lay at first.
class KingModCrown : public Component {
public:
    Ref<SceneObject> CrownMeshRoot;
    Ref<SceneObject> GlowEffect;
    /// What it rides on; none while it lies on the map.
    Ref<SceneObject> CrownOnRefPoint;

    static void Describe(Description<KingModCrown>& type);

    bool IsPickedUp() const { return isPickedUp; }
    /// Starts the bobbing, unless it runs.
    void AnimateCrown();
    /// Back to its start, for the next touch to take.
    void PutBack();

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnLateFrame() override;

    void StopBobbing();

    bool isPickedUp = false;
    bool animating = false;
    Vec3 startPosition;
    Quat startRotation;
};

/// One frame's share of a turn about the vertical toward `point`.
void TurnToward(SceneObject& object, const Vec3& point);

}  // namespace Ovyn
