#pragma once

#include "game/common/DebugLogger.h"
#include "game/online/rooms/RoomProperty.h"
#include "game/online/rooms/SoleComponent.h"
#include "services/relay/client/ClientListener.h"

namespace Ovyn::Relay {

using RoomList = std::vector<RoomInfo>;

/// Creates and joins rooms, and keeps the lobby's list of free-roam rooms. One a scene; its events are raised only
/// while it exists, which each of its functions sees to.
class RoomManagement final : public SoleComponent<RoomManagement> {
public:
    static constexpr const char* kObjectName = "[Rooms-Manager]";
    static constexpr int kQuickJoinPlayers = 5;

    /// The new, the removed and the updated rooms.
    static inline Event<const RoomList&, const RoomList&, const RoomList&> RoomListUpdated;
    static inline Event<> JoinedRoom;
    static inline Event<> FailedToJoinRoom;
    /// In place of FailedToJoinRoom, when all that was wrong was the PIN.
    static inline Event<> PinRejected;
    static inline Event<> JoinRandomFailed;
    static inline Event<> RoomCreated;
    static inline Event<> FailedToCreateRoom;
    static inline Event<> LeftRoom;
    static inline Event<const PlayerPtr&> NewPlayerEntered;
    static inline Event<const PlayerPtr&> PlayerLeft;
    static inline Event<const PlayerPtr&> MasterClientSwitched;
    static inline Event<const Properties&> RoomPropsUpdated;
    static inline Event<const PlayerPtr&, const Properties&> PlayerPropsChanged;
    static Common::DebugLogger DebugLogger;

    static void Describe(Description<RoomManagement>& type);

    /// A request that cannot be sent fails at once, through its event.
    static void CreateRoom(const RoomProperty& roomProperty);
    static void CreateRoom(const std::string& roomName, const RoomOptions& options);
    static void JoinRoom(const std::string& roomName, const std::string& pin = {});
    /// Asks for any public free-roam room; false when the request cannot be sent.
    static bool JoinRandomRoom();
    static bool JoinRandomRoom(const Properties& expected, int expectedMaxPlayers);

    static int RoomsCount();
    static RoomList Rooms();

private:
    void OnTakeOffice() override;
    void OnJoinedRoom(EntryRequest request);
    void OnRefused(EntryRequest request, Refusal refusal);
    void OnLeftRoom();
    void OnRoomListUpdate(const RoomList& rooms, const LobbyStatistics& statistics);

    std::map<std::string, RoomInfo> cachedRoomList;
};

}  // namespace Ovyn::Relay
