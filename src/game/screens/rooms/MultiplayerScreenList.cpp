/*
 * Applies one batch of room changes to the pooled rows of the list. New rooms are handled first
 * and may take over the row of a room that closed in the same batch. The closed rooms that remain
 * then give their rows back to the pool, and updated rooms come last. Rows are matched by the
 * room's unique id.
 */
#include "game/screens/rooms/MultiplayerScreen.h"

namespace Ovyn {

using Relay::RoomInfo;
using Relay::RoomList;
using Relay::RoomProperty;

void MultiplayerScreen::RefreshRoomList(const RoomList& newRooms, const RoomList& removedRooms,
                                        const RoomList& updatedRooms) {
    if (!roomListingPool) return;
    RoomList closedRooms = removedRooms;
    ShowNewRooms(newRooms, closedRooms);
    for (const RoomInfo& room : closedRooms) roomListingPool->ResetPooledObject(FindRow(room));

    for (const RoomInfo& room : updatedRooms) {
        // A new room with unreadable properties got no row from ShowNewRooms, so a later update
        // that can be read gives it one here.
        if (RoomListingUiElement* row = FindRow(room)) {
            row->UpdatePlayersCount(room.PlayerCount, room.MaxPlayers);
        } else if (const auto property = RoomProperty::FromListing(room)) {
            roomListingPool->GetObject()->SetData(*property);
        }
    }
    SetActive(NoRooms, !roomListingPool->IsAnyActive());
    // Raised last, because the rows listening to it derive their look from their place among the
    // active rows, which the steps above change.
    OnRoomsUpdate.Raise();
}

// The row of a room that closed in the same update is refilled, which takes that room off `removedRooms`.
void MultiplayerScreen::ShowNewRooms(const RoomList& newRooms, RoomList& removedRooms) {
    if (!roomListingPool) return;
    std::size_t shown = 0;
    for (const RoomInfo& room : newRooms) {
        const auto property = RoomProperty::FromListing(room);
        if (!property) continue;
        RoomListingUiElement* row = shown++ < removedRooms.size() ? FindRow(removedRooms.back()) : nullptr;
        if (row) {
            removedRooms.pop_back();
        } else {
            row = roomListingPool->GetObject();
        }
        // Each new room goes to the top, so the last one handled ends up first.
        row->Node().SetSiblingIndex(0);
        row->SetData(*property);
    }
}

RoomListingUiElement* MultiplayerScreen::FindRow(std::int64_t roomUId) const {
    if (!roomListingPool) return nullptr;
    for (RoomListingUiElement* row : roomListingPool->GetAllActive()) {
        if (row->ObjectUniqueId == roomUId) return row;
    }
    return nullptr;
}

RoomListingUiElement* MultiplayerScreen::FindRow(const RoomInfo& room) const {
    const auto property = RoomProperty::FromListing(room);
    return property ? FindRow(property->RoomUniqueId) : nullptr;
}

}  // namespace Ovyn
