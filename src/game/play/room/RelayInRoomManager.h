#pragma once

#include <map>
#include <vector>

#include "engine/core/Color.h"
#include "game/online/rooms/SoleComponent.h"
#include "services/relay/client/RoomState.h"

namespace Ovyn {
enum class Badges;
}

namespace Ovyn::SimpleCharacterController {
class CharacterController;
}

namespace Ovyn::Relay {

/// The play scene's registry of the room's players, with their characters, badges and name colours. It also tells
/// the player when the connection is lost. Offline it is empty.
class RelayInRoomManager final : public SoleComponent<RelayInRoomManager> {
public:
    using Character = SimpleCharacterController::CharacterController;

    static constexpr const char* kObjectName = "[Rooms-Manager]";
    static constexpr const char* PlayerSelectedBadge = "pSB";

    /// Set by a screen just before it disconnects the player, so that no popup follows.
    static inline bool DisconnectedIntentionally = false;

    std::vector<Color> Colors;            ///< By slot index.
    std::map<int, PlayerPtr> PlayerList;  ///< By actor number.

    Event<const PlayerPtr&> NewPlayerEntered;
    Event<const PlayerPtr&> PlayerLeft;
    Event<const std::vector<PlayerPtr>&> PlayerListReady;
    Event<const PlayerPtr&, const Properties&> PlayerPropertiesUpdate;

    static void Describe(Description<RelayInRoomManager>& type);

    std::vector<PlayerPtr> GetPlayerList() const;
    /// Safe for any index that another player may claim.
    Color ColorOfSlot(int slotIndex) const;

    /// An actor keeps its first character.
    void AddPlayerCharacter(int playerActorNum, Character& character);
    Character* GetPlayerCharacter(int ownerActorNum) const;

    /// The number comes from another player, and may name no badge at all.
    static Badges GetPlayerBadge(const PlayerPtr& player);
    /// Writes to the local player, whichever player is passed.
    static bool SetPlayerBadge(const PlayerPtr& player, Badges badge);

private:
    void OnTakeOffice() override;
    void OnPlayerEnteredRoom(const PlayerPtr& player);
    void OnPlayerLeftRoom(const PlayerPtr& player);
    void OnDisconnected(DisconnectCause cause);

    std::map<int, Ref<Character>> playerCharacterList;
};

}  // namespace Ovyn::Relay
