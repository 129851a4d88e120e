/*
 * Lets the next player take over a room whose master falls silent. One timer serves two roles: on
 * the master it counts the time since the last heartbeat sent, on the player next in line the time
 * since the last one received. A change of master sets it anew for the role that follows.
 */
#include "game/online/rooms/RelayMasterClientSwitcher.h"

#include "game/online/network/Network.h"

namespace Ovyn::Relay {
namespace {

constexpr const char* kHeartbeat = "CheckNetworkLag";
constexpr float kTakeoverSilence = 2;  // s
constexpr float kNewMastersGrace = 3;  // s on top of that

PlayerPtr Watcher() {
    const RoomState* room = Network::Client().CurrentRoom();
    return room ? room->NextAfter(room->MasterActorNumber) : nullptr;
}

bool IsWatching() {
    const PlayerPtr watcher = Watcher();
    return watcher && watcher->IsLocal;
}

}  // namespace

void RelayMasterClientSwitcher::Describe(Description<RelayMasterClientSwitcher>& type) {
    OVYN_FIELDS(type, masterClientHearBeatTimeout);
    OVYN_STATE(type, lastSavedTimeStamp);
}

void RelayMasterClientSwitcher::OnCreate() {
    view = Node().Get<NetworkView>();
    view->Receive(kHeartbeat, CallFrom::Master, *this, &RelayMasterClientSwitcher::CheckNetworkLag);
    Network::OnMasterSwitched.Subscribe(*this, &RelayMasterClientSwitcher::OnMasterClientSwitched);
}

void RelayMasterClientSwitcher::OnFrame() {
    if (Network::IsMasterClient()) {
        const PlayerPtr watcher = Watcher();
        // HasWaited stands first because it also advances the timer, whether or not there is a
        // watcher to call.
        if (HasWaited(masterClientHearBeatTimeout) && watcher) view->Call(kHeartbeat, *watcher);
    } else if (IsWatching() && !Network::Client().IsPaused()) {  // A client that is not listening cannot judge.
        // The timer restarts here, so a request that brings no change is repeated after another 2
        // s.
        if (HasWaited(kTakeoverSilence)) Network::Client().RequestMaster();
    }
}

void RelayMasterClientSwitcher::CheckNetworkLag() {
    lastSavedTimeStamp = 0;
}

// Not a plain query: it adds the frame's time, so call it once a frame.
bool RelayMasterClientSwitcher::HasWaited(float seconds) {
    lastSavedTimeStamp += Time::Delta();
    if (lastSavedTimeStamp <= seconds) return false;
    lastSavedTimeStamp = 0;
    return true;
}

void RelayMasterClientSwitcher::OnMasterClientSwitched(const PlayerPtr& master) {
    if (master->IsLocal) {
        // The next frame pushes the timer past the limit, so the first heartbeat needs no full
        // wait.
        lastSavedTimeStamp = masterClientHearBeatTimeout;
    } else if (IsWatching()) {
        // From -3 the timer needs 5 s of silence to pass 2.
        lastSavedTimeStamp = -kNewMastersGrace;
    }
}

}  // namespace Ovyn::Relay
