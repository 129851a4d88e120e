/*
 * Gives an object its network identity and passes states and calls between the relay and the
 * object's components. Build sets id, owner and data on a copy before OnCreate registers it with
 * the NetworkSystem. Observed components write and read their state in one shared order, and calls
 * find their receiver by name. Incoming data is checked for type, size and sender before a
 * component sees it. Without a room, control checks pass for everyone and calls are delivered
 * locally.
 */
#include "game/online/network/NetworkView.h"

#include "engine/scene/Template.h"
#include "game/online/network/Network.h"
#include "game/online/network/NetworkSystem.h"

namespace Ovyn {
namespace {

// Lists of different length are unequal too, since both ends are given to std::equal.
bool HaveSameTypes(const Relay::Values& a, const Relay::Values& b) {
    const auto sameType = [](const Relay::Value& x, const Relay::Value& y) { return x.index() == y.index(); };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameType);
}

// Tests the vectors alone: a value of another type is replaced by a default Vec3, which passes.
bool ArePlausible(const Relay::Values& values) {
    return std::all_of(values.begin(), values.end(), [](const Relay::Value& value) {
        return Network::IsPlausible(value.As<Vec3>().value_or(Vec3()));
    });
}

std::optional<int> FirstInt(const Relay::Values& values) {
    for (const Relay::Value& value : values) {
        if (const std::optional<int> number = value.As<int>()) return number;
    }
    return std::nullopt;
}

}  // namespace

void NetworkView::Describe(Description<NetworkView>& type) {
    OVYN_FIELDS(type, SceneId);
    type.Property("ViewId", &NetworkView::ViewId);
    type.Property("OwnerActorNumber", &NetworkView::OwnerActorNumber);
    type.Property("IsMine", &NetworkView::IsMine);
}

SceneObject* NetworkView::Build(const Relay::Creation& creation) {
    // The id has to be there before OnCreate, which registers the view by it. The rotation is
    // normalized below because it may come from another player.
    const auto identify = [&creation](SceneObject& copy) {
        NetworkView& view = copy.GetOrAdd<NetworkView>();
        view.viewId = creation.View;
        view.owner = creation.Owner;
        view.creationData = creation.Data;
    };
    return Instantiate(creation.TemplatePath,
                       {.Position = creation.Position, .Rotation = Normalized(creation.Rotation), .Prepare = identify});
}

void NetworkView::OnCreate() {
    // A view made by Build keeps the id it was given. One that still has 0 afterwards is not
    // registered, and its calls to a target stay on this client.
    if (viewId == 0 && Relay::IsSceneView(SceneId)) viewId = SceneId;
    NetworkSystem* system = NetworkSystem::Find();
    if (system && viewId != 0) system->Register(*this);
}

int NetworkView::OwnerActorNumber() const {
    return Network::InRoom() ? owner : -1;
}

Relay::PlayerPtr NetworkView::Owner() const {
    const Relay::RoomState* room = Network::Client().CurrentRoom();
    return room ? room->Find(owner) : nullptr;
}

bool NetworkView::IsMine() const {
    return IsControlledBy(Network::LocalPlayer()->ActorNumber);
}

bool NetworkView::IsControlledBy(int actor) const {
    const Relay::RoomState* room = Network::Client().CurrentRoom();
    // For an object of the room (owner 0) with master 2, actor 2 controls it; for an object of
    // owner 5, actor 5 does, whoever is master.
    return !room || actor == (owner == Relay::kRoomActor ? room->MasterActorNumber : owner);
}

void NetworkView::Observe(Component& component, Streamed& stream) {
    // An entry whose component is gone does not count, because a new component may have the same
    // address.
    const auto isThere = [&stream](const Observed& entry) { return entry.Lifetime && entry.Stream == &stream; };
    if (std::none_of(observed.begin(), observed.end(), isThere)) observed.push_back({component, &stream});
}

Relay::Values NetworkView::WriteState() const {
    Relay::Values state;
    for (const Observed& entry : observed) {
        if (entry.Lifetime) entry.Stream->WriteState(state);
    }
    return state;
}

void NetworkView::ReadState(const Relay::Values& state) {
    // What this view would write now serves as the pattern: if that is a Vec3 and a bool, a lone
    // Vec3 is dropped whole. This is what lets StateReader take values without checks of its own,
    // so both sides must observe the same components.
    if (!HaveSameTypes(state, WriteState()) || !ArePlausible(state)) return;
    StateReader reader(state);
    for (const Observed& entry : observed) {
        if (entry.Lifetime) entry.Stream->ReadState(reader);
    }
}

void NetworkView::Call(const std::string& name, Relay::CallTarget target, Relay::Values arguments) {
    Relay::RemoteCall call{viewId, name, std::move(arguments), Network::LocalPlayer()->ActorNumber};
    if (Network::InRoom() && viewId != 0) {
        // In a room the local receivers are not run from here; the client decides by the target.
        // Without a room or an id, the call is delivered at once, unless it is meant for the
        // others.
        Network::Client().Call(std::move(call), target);
    } else if (target != Relay::CallTarget::Others) {
        Deliver(call);
    }
}

void NetworkView::Call(const std::string& name, const Relay::Player& receiver, Relay::Values arguments) {
    Network::Client().Call({viewId, name, std::move(arguments)}, receiver.ActorNumber);
}

Relay::PlayerPtr NetworkView::Sender() const {
    const Relay::RoomState* room = Network::Client().CurrentRoom();
    return room ? room->Find(sender) : nullptr;
}

void NetworkView::Deliver(const Relay::RemoteCall& call) {
    const auto entry = receivers.find(call.Name);
    if (entry == receivers.end()) return;
    // Copied, because the receiver may call Receive for the same name and so replace the entry
    // while it is running.
    const Reception reception = entry->second;
    if (!reception.Receiver || !Accepts(reception.From, call) || !ArePlausible(call.Arguments)) return;

    // A receiver may make a call that is delivered at once, inside this one. Putting the outer
    // sender back keeps Sender() right for the rest of the outer receiver.
    const int outerSender = std::exchange(sender, call.Sender);
    Guarded(reception.Receiver, [&] { reception.Run(call.Arguments); });
    sender = outerSender;
}

bool NetworkView::Accepts(CallFrom from, const Relay::RemoteCall& call) const {
    const Relay::RoomState* room = Network::Client().CurrentRoom();
    if (!room) return true;
    switch (from) {
        case CallFrom::Anyone: return true;
        case CallFrom::Owner: return IsControlledBy(call.Sender);
        case CallFrom::Master: return call.Sender == room->MasterActorNumber;
        // The arguments ("a", 4, 7) are accepted from actor 4 alone. Without an int there is
        // nothing to equal the sender, and the call is dropped.
        case CallFrom::NamedActor: return FirstInt(call.Arguments) == call.Sender;
    }
    return false;
}

}  // namespace Ovyn
