#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace Ovyn {

class TolvexCarControllerWheelCollider;

/// Switches a car's sounds, particles and camera mounts off while it is far from the main camera.
class TolvexCarLOD : public Component {
public:
    struct LODGroup {
        std::vector<Ref<SceneObject>> group;
        std::vector<Ref<TolvexCarControllerWheelCollider>> wheelColliderGroup;
        bool active = false;

        void Add(SceneObject* object);
        void EnableGroup() { Switch(true); }
        /// A group that was never switched on stays as it is.
        void DisableGroup() { Switch(false); }

    private:
        void Switch(bool on);
    };

    /// Scales the distances at which the levels change.
    float lodBias = 2;
    float distanceToCamera = 0;
    /// From 0, far, to 2: the groups up to this one are on.
    int level = 0;

    static void Describe(Description<TolvexCarLOD>& type);

    void SetLOD();

private:
    void OnStart() override;
    void OnFrame() override;
    Routine FillGroups();

    std::array<LODGroup, 3> lodGroup;
    int oldLevel = -1;
};

}  // namespace Ovyn
