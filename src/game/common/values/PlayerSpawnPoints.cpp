/*
 * Hands out spawn points by index or at random, and keeps the local player's choice in a static
 * that needs no instance to be read. IndexForSlot turns a room's slot into an index that
 * SetActiveSpawnPoint can take.
 */
#include "game/common/values/PlayerSpawnPoints.h"

#include "engine/core/Random.h"

namespace Ovyn::Common {

void SpawnPoint::Describe(Description<SpawnPoint>& type) {
    OVYN_FIELDS(type, CharacterPoint, CarPoint);
}

void PlayerSpawnPoints::Describe(Description<PlayerSpawnPoints>& type) {
    OVYN_FIELDS(type, SpawnPoints);
    OVYN_STATE(type, ActiveSpawnPoint);
}

SpawnPoint PlayerSpawnPoints::SetActiveSpawnPoint(int index) {
    const Ref<PlayerSpawnPoints> points = Instance();
    if (!points) Log::Error("PlayerSpawnPoints::SetActiveSpawnPoint: The scene has no spawn points.");
    // A failed lookup overwrites the earlier choice with the empty point.
    return ActiveSpawnPoint = points ? points->GetSpawnPoint(index) : SpawnPoint();
}

int PlayerSpawnPoints::IndexForSlot(int slot) {
    const int count = Instance() ? std::ssize(Instance()->SpawnPoints) : 0;
    // With no points the slot comes back unchanged, which keeps the remainder below from dividing
    // by zero. With 4 points, slot 5 becomes 1.
    if (slot < count || count == 0) return slot;
    Log::Warning("PlayerSpawnPoints: Slot {} has no spawn point of its own.", slot);
    return slot % count;
}

SpawnPoint PlayerSpawnPoints::GetSpawnPoint(int index) const {
    if (index >= 0 && index < std::ssize(SpawnPoints)) return SpawnPoints[index];
    Log::Error("PlayerSpawnPoints::GetSpawnPoint: Index ({}) out of range. ({})", index, LogName());
    return {};
}

SpawnPoint PlayerSpawnPoints::GetRandomPoint() const {
    if (!SpawnPoints.empty()) return Random::Pick(SpawnPoints);
    Log::Error("PlayerSpawnPoints::GetSpawnPoint: No spawn points available. ({})", LogName());
    return {};
}

}  // namespace Ovyn::Common
