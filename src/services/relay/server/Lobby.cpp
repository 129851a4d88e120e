/*
 * Keeps rooms by name and tells the watchers about them through the shared outbox. A new watcher
 * gets the complete list at once, and Publish then sends just the listings that have changed. A
 * room that closes leaves its last listing in `closedRooms` until the next Publish, as it can no
 * longer be asked for one.
 */
#include "services/relay/server/Lobby.h"

#include <utility>

namespace Ovyn::Relay {

void Lobby::Watch(PeerId peer) {
    if (!watchers.insert(peer).second) return;
    if (!completeList) {
        Wire::RoomList list;
        list.set_complete(true);
        for (const auto& [name, room] : rooms) *list.add_rooms() = room.Listing();
        completeList = Packed(std::move(list));
    }
    outbox.Packets.push_back({{peer}, completeList});
}

void Lobby::StopWatching(PeerId peer) {
    watchers.erase(peer);
}

Room* Lobby::Find(const std::string& name) {
    const auto entry = rooms.find(name);
    return entry == rooms.end() ? nullptr : &entry->second;
}

Room* Lobby::FindMatch(const Wire::JoinRandomRoom& request, const std::string& userId) {
    Room* fullest = nullptr;
    for (auto& [name, room] : rooms) {
        // On a tie the first name in map order wins, since a later room must be strictly fuller.
        if (room.Matches(request, userId) && (!fullest || room.TakenSeats() > fullest->TakenSeats())) fullest = &room;
    }
    return fullest;
}

Room& Lobby::Open(const Wire::CreateRoom& request) {
    Room& room = rooms.try_emplace(request.name(), request, outbox).first->second;
    // A name that is reopened before the next Publish must not be announced as closed.
    closedRooms.erase(room.Name());
    completeList = nullptr;
    return room;
}

void Lobby::CloseIfEmpty(Room& room) {
    if (!room.IsEmpty()) return;
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the name goes with the room it erases
    const std::string name = room.Name();
    // Taken before the erase, and marked as removed because no members are left. `room` dangles
    // once it is erased.
    closedRooms[name] = room.Listing();
    rooms.erase(name);
    completeList = nullptr;
}

void Lobby::Publish(double now) {
    Wire::RoomList changes;
    for (auto& [name, listing] : std::exchange(closedRooms, {})) *changes.add_rooms() = std::move(listing);
    for (auto& [name, room] : rooms) {
        room.Review(now);
        if (room.TakeListingChange()) *changes.add_rooms() = room.Listing();
    }
    if (changes.rooms_size() == 0) return;
    completeList = nullptr;
    if (!watchers.empty()) outbox.Packets.push_back({{watchers.begin(), watchers.end()}, Packed(std::move(changes))});
}

SharedBytes Lobby::Packed(Wire::RoomList list) const {
    // Watchers count as players too: 3 watchers and rooms with 2 and 4 taken seats give 9.
    int players = static_cast<int>(watchers.size());
    for (const auto& [name, room] : rooms) players += room.TakenSeats();
    list.set_room_count(RoomCount());
    list.set_player_count(players);

    Wire::ServerMessage message;
    *message.mutable_room_list() = std::move(list);
    return Share(message.SerializeAsString());
}

}  // namespace Ovyn::Relay
