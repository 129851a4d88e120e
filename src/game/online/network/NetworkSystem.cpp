/*
 * Carries traffic between the relay client and the NetworkViews, which are kept in a map by view
 * id. BeginFrame polls the client, whose reports arrive in the listener methods: creations, calls
 * and states go to the views, the rest is raised as events of Network. Layout goes the other way:
 * it collects the states of the views controlled here and flushes the client. An entry can outlast
 * its view, so the reference is checked before use.
 */
#include "game/online/network/NetworkSystem.h"

#include "engine/scene/Template.h"
#include "game/online/network/Network.h"

namespace Ovyn {
namespace {

constexpr double kTickPeriod = 0.1;  // s between two states of a stream

NetworkSystem* current = nullptr;

/// Another player names the template, so only those that the game itself sends are built.
bool IsNetworkedTemplate(const Relay::Creation& creation) {
    // A car's path has exactly one slash: "Player-Cars/A" passes this test, "Player-Cars/A/B" does
    // not. A car may have either kind of owner, but "Crown" must belong to the room and
    // "Main-Character" to a player. Loading comes last, so it is tried just for names that have
    // passed.
    const std::string& path = creation.TemplatePath;
    const bool ofRoom = creation.Owner == Relay::kRoomActor;
    const bool isCar = path.starts_with("Player-Cars/") && path.find('/') == path.rfind('/');
    return (isCar || path == (ofRoom ? "Crown" : "Main-Character")) && Assets::TryLoad<Template>(path);
}

}  // namespace

NetworkSystem::NetworkSystem(NetworkSettings settings)
    : settings(std::move(settings)), client(*this, this->settings.Now) {
    current = this;
}

NetworkSystem::~NetworkSystem() {
    current = nullptr;
}

NetworkSystem* NetworkSystem::Find() {
    return current;
}

void NetworkSystem::Register(NetworkView& view) {
    // The first view keeps a disputed id. An entry whose view is gone does not count, so its id
    // can be taken again.
    if (const NetworkView* other = FindView(view.ViewId())) {
        Log::Error("[Network]: {} has the view id of {}.", view.LogName(), other->LogName());
        return;
    }
    views[view.ViewId()] = view;
}

void NetworkSystem::BeginFrame() {
    client.Poll();
}

void NetworkSystem::Layout() {
    if (client.InRoom() && !client.IsPaused() && Time::UnscaledNow() >= nextTick) {
        // Stepping from the due time keeps the average rate: due at 5.0 and sent at 5.03, the next
        // is due at 5.1, not 5.13. After a stall until 8.0 the next is due at 8.0, so the missed
        // ticks are not made up in a burst.
        nextTick = std::max(nextTick + kTickPeriod, Time::UnscaledNow());
        SendStates();
    }
    // Outside the condition, because calls and other messages must not wait for a tick.
    client.Flush();
}

void NetworkSystem::SendStates() {
    // The loop below uses the references unchecked, so the empty ones have to go first.
    std::erase_if(views, [](const auto& entry) { return !entry.second; });
    std::vector<Relay::ViewState> states;
    for (const auto& [id, view] : views) {
        if (!view->IsMine() || !view->Node().IsActive()) continue;
        Guarded(view, [&] {
            if (Relay::Values state = view->WriteState(); !state.empty()) states.push_back({id, std::move(state)});
        });
    }
    if (!states.empty()) client.SendStates(states);
}

void NetworkSystem::OnCreation(const Relay::Creation& creation) {
    if (!IsNetworkedTemplate(creation) || !Network::IsPlausible(creation.Position)) {
        Log::Warning("[Network]: Ignored an object of actor {}.", Relay::CreatorOfView(creation.View));
        return;
    }
    NetworkView::Build(creation);
}

void NetworkSystem::OnCall(const Relay::RemoteCall& call) {
    if (NetworkView* view = FindView(call.View)) view->Deliver(call);
}

void NetworkSystem::OnState(int sender, const Relay::ViewState& state) {
    NetworkView* view = FindView(state.View);
    // A state can be overtaken by the news that its sender is no longer the master.
    if (view && view->IsControlledBy(sender)) Guarded(view, [&] { view->ReadState(state.State); });
}

void NetworkSystem::OnPlayerLeft(const Relay::PlayerPtr& player) {
    // Objects of the room have owner 0 and survive. The map is left alone during the loop;
    // SendStates drops the dead entries later. Listeners are told last, after the destruction has
    // been asked for.
    for (const auto& [id, view] : views) {
        if (view && view->OwnerActorNumber() == player->ActorNumber) view->Node().Destroy();
    }
    Network::OnPlayerLeft.Raise(player);
}

void NetworkSystem::OnLeftRoom() {
    AbandonRoomObjects();
    Network::OnLeftRoom.Raise();
}

void NetworkSystem::OnDisconnected(Relay::DisconnectCause cause) {
    AbandonRoomObjects();
    Network::OnDisconnected.Raise(cause);
}

/// The local player's own objects stay, so that the camera has something to look at behind the closing screens.
void NetworkSystem::AbandonRoomObjects() {
    // With actorInRoom 3, an object of owner 3 stays, while those of owner 5 and of the room (0)
    // are destroyed. OwnerActorNumber would not do here, since it gives -1 once the room is gone.
    for (const auto& [id, view] : views) {
        if (view && !Relay::IsSceneView(id) && !view->WasCreatedFor(actorInRoom)) view->Node().Destroy();
    }
    // The player's own objects are forgotten as well, although they live on, so their ids are free
    // in the next room. Scene views stay registered, as their ids remain theirs.
    std::erase_if(views, [](const auto& entry) { return !Relay::IsSceneView(entry.first); });
}

NetworkView* NetworkSystem::FindView(int id) const {
    const auto entry = views.find(id);
    return entry == views.end() ? nullptr : entry->second.Get();
}

void NetworkSystem::OnJoinedRoom(Relay::EntryRequest request) {
    // Noted now for AbandonRoomObjects, which runs when the local player's number is no longer
    // that of the room.
    actorInRoom = client.LocalPlayer()->ActorNumber;
    Network::OnJoinedRoom.Raise(request);
}

void NetworkSystem::OnConnected() {
    Network::OnConnected.Raise();
}

void NetworkSystem::OnReady() {
    Network::OnReady.Raise();
}

void NetworkSystem::OnJoinedLobby() {
    Network::OnJoinedLobby.Raise();
}

void NetworkSystem::OnLeftLobby() {
    Network::OnLeftLobby.Raise();
}

void NetworkSystem::OnRoomList(const std::vector<Relay::RoomInfo>& rooms, const Relay::LobbyStatistics& statistics) {
    Network::OnRoomList.Raise(rooms, statistics);
}

void NetworkSystem::OnRefused(Relay::EntryRequest request, Relay::Refusal refusal) {
    Network::OnRefused.Raise(request, refusal);
}

void NetworkSystem::OnPlayerEntered(const Relay::PlayerPtr& player) {
    Network::OnPlayerEntered.Raise(player);
}

void NetworkSystem::OnMasterSwitched(const Relay::PlayerPtr& master) {
    Network::OnMasterSwitched.Raise(master);
}

void NetworkSystem::OnRoomProperties(const Relay::Properties& changes) {
    Network::OnRoomProperties.Raise(changes);
}

void NetworkSystem::OnPlayerProperties(const Relay::PlayerPtr& player, const Relay::Properties& changes) {
    Network::OnPlayerProperties.Raise(player, changes);
}

}  // namespace Ovyn
