#pragma once

#include <vector>

#include "game/common/Instancer.h"

namespace Ovyn::Common {

/// Where a player starts. The empty point has neither place.
struct SpawnPoint {
    Ref<SceneObject> CharacterPoint;
    Ref<SceneObject> CarPoint;

    static void Describe(Description<SpawnPoint>& type);
};

/// The spawn points of a scene. Whatever cannot be answered is a logged error and gives the empty point.
class PlayerSpawnPoints : public Instancer<PlayerSpawnPoints> {
public:
    /// The local player's.
    static inline SpawnPoint ActiveSpawnPoint;

    std::vector<SpawnPoint> SpawnPoints;

    static SpawnPoint SetActiveSpawnPoint(int index);
    /// A room can hand out more slots than the map has points: those beyond are logged and go round again.
    static int IndexForSlot(int slot);
    SpawnPoint GetSpawnPoint(int index) const;
    SpawnPoint GetRandomPoint() const;

    static void Describe(Description<PlayerSpawnPoints>& type);
};

}  // namespace Ovyn::Common
