#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "services/relay/client/RoomState.h"

namespace Ovyn {

/// Hands out a state's values in order. Their count and types have been checked against what the reader writes.
class StateReader {
public:
    explicit StateReader(const Relay::Values& values) : values(values) {}

    template <class... Fields>
    void Read(Fields&... fields) {
        ((fields = std::get<Fields>(values.at(next++))), ...);
    }

private:
    const Relay::Values& values;
    std::size_t next = 0;
};

/// A component whose state travels ten times a second from the client that controls its object to all others.
class Streamed {
public:
    /// Appends the values: always the same types in the same order.
    virtual void WriteState(Relay::Values& state) const = 0;
    virtual void ReadState(StateReader& state) = 0;

protected:
    ~Streamed() = default;
};

/// Whose calls a receiver takes. The sender is the one that the server stamped.
enum class CallFrom {
    Anyone,
    /// Whoever controls the object: its owner, or the master client for an object of the room.
    Owner,
    Master,
    /// The player whose actor number is the call's first int argument.
    NamedActor,
};

/// Makes an object the same object on every client of a room, with a state stream and remote calls. Offline it
/// belongs to the local player, and its calls reach the local receivers at once.
class NetworkView final : public Component {
public:
    /// For an object placed in a scene, which belongs to the room: 1 to 999, unique among the loaded scenes.
    int SceneId = 0;

    static void Describe(Description<NetworkView>& type);

    /// The owner's actor number: 0 for an object of the room, -1 offline.
    int OwnerActorNumber() const;
    /// None for an object of the room, and offline.
    Relay::PlayerPtr Owner() const;
    /// Whether this client controls the object.
    bool IsMine() const;
    /// Set before any hook of the object runs.
    const Relay::Values& CreationData() const { return creationData; }

    /// Adds a component to the stream, after those that are there. Every client must do so in the same order.
    template <class T>
    void Observe(T& component) {
        Observe(component, component);
    }

    /// Lets `method` receive the call `name`. A call from someone else, or with other arguments, is dropped.
    template <class Receiver, class Result, class... Arguments>
    void Receive(const std::string& name, CallFrom from, Receiver& receiver, Result (Receiver::*method)(Arguments...)) {
        const auto run = [&receiver, method](const Relay::Values& values) {
            if (const auto arguments = Relay::Unpack<std::remove_cvref_t<Arguments>...>(values)) {
                std::apply(std::bind_front(method, &receiver), *arguments);
            }
        };
        receivers[name] = {receiver, from, run};
    }

    void Call(const std::string& name, Relay::CallTarget target, Relay::Values arguments = {});
    void Call(const std::string& name, const Relay::Player& receiver, Relay::Values arguments = {});
    /// The sender of the call that is being received; none at other times, and for one who has left.
    Relay::PlayerPtr Sender() const;

    // For the network layer.
    static SceneObject* Build(const Relay::Creation& creation);
    int ViewId() const { return viewId; }
    bool WasCreatedFor(int actor) const { return owner == actor; }
    bool IsControlledBy(int actor) const;
    Relay::Values WriteState() const;
    void ReadState(const Relay::Values& state);
    void Deliver(const Relay::RemoteCall& call);

    void OnCreate() override;

private:
    struct Observed {
        Ref<Component> Lifetime;
        Streamed* Stream;
    };

    struct Reception {
        Ref<Component> Receiver;
        CallFrom From;
        std::function<void(const Relay::Values&)> Run;
    };

    void Observe(Component& component, Streamed& stream);
    bool Accepts(CallFrom from, const Relay::RemoteCall& call) const;

    int viewId = 0;
    int owner = Relay::kRoomActor;
    int sender = Relay::kRoomActor;
    Relay::Values creationData;
    std::vector<Observed> observed;
    std::map<std::string, Reception> receivers;
};

}  // namespace Ovyn
