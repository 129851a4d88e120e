#pragma once

#include <map>
#include <set>
#include <string>

#include "services/relay/server/Room.h"

namespace Ovyn::Relay {

/// The rooms of one game version, and the clients who watch their list.
class Lobby {
public:
    explicit Lobby(Outbox& outbox) : outbox(outbox) {}

    /// Sends `peer` the whole list now, and its changes from here on.
    void Watch(PeerId peer);
    void StopWatching(PeerId peer);

    Room* Find(const std::string& name);
    /// The fullest room that fits, so that players meet instead of spreading out.
    Room* FindMatch(const Wire::JoinRandomRoom& request, const std::string& userId);
    Room& Open(const Wire::CreateRoom& request);
    void CloseIfEmpty(Room& room);

    /// Reviews every room and tells the watchers what has changed since the last time.
    void Publish(double now);

    int RoomCount() const { return static_cast<int>(rooms.size()); }
    bool IsDeserted() const { return rooms.empty() && watchers.empty(); }

private:
    SharedBytes Packed(Wire::RoomList list) const;

    Outbox& outbox;
    std::map<std::string, Room> rooms;
    std::set<PeerId> watchers;
    std::map<std::string, Wire::RoomListing> closedRooms;
    /// The whole list for new watchers, until the next change of it is published: watching often costs no more.
    SharedBytes completeList;
};

}  // namespace Ovyn::Relay
