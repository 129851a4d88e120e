#pragma once

#include "game/common/DebugLogger.h"
#include "game/online/rooms/SoleComponent.h"
#include "services/relay/client/RoomState.h"

namespace Ovyn::Relay {

/// Gives every player a small, stable slot index, which picks its spawn point and name colour. Each client chooses
/// its own, once everybody who joined earlier has one, so no two choose the same.
class RoomPlayersIndexing final : public SoleComponent<RoomPlayersIndexing> {
public:
    static constexpr const char* kObjectName = "[RoomPlayersIndexing]";
    static constexpr const char* RoomPlayerIndexedProp = "pI";

    static inline Event<> OnPlayerNumberingChanged;
    static Common::DebugLogger Logger;

    static void Describe(Description<RoomPlayersIndexing>& type);

    void RefreshData();

private:
    void OnTakeOffice() override;
    void RefreshAfter(std::string_view occasion);
    void OnPlayerPropertiesUpdate(const PlayerPtr& player, const Properties& changes);
};

inline namespace RoomPlayersIndexingExtensions {

/// -1 for no player, while not connected and ready, and until the index is known; else 0 to 255.
int GetPlayerIndex(const PlayerPtr& player);
/// A client can write only its own player's index.
void SetPlayerIndex(const PlayerPtr& player, int playerNumber);

}  // namespace RoomPlayersIndexingExtensions
}  // namespace Ovyn::Relay
