/*
 * Gives the game free functions over one relay client, looked up afresh on each call: the
 * NetworkSystem's while there is one, otherwise a static client that stays offline. Questions
 * about the room and the local player are passed on to it. Both ways of creating an object end in
 * Create, which announces it to the room first and then builds the local copy through
 * NetworkView::Build.
 */
#include "game/online/network/Network.h"

#include "game/online/network/NetworkSystem.h"

namespace Ovyn::Network {
namespace {

constexpr float kFarthest = 100'000;  // m, or m/s

// Outside a room nothing is announced: the object gets the local actor number, -1, as its owner,
// and `roomOwned` makes no difference. In a room a refused announcement returns before anything is
// built, so no copy exists here that the others lack.
SceneObject* Create(Relay::Creation creation, bool roomOwned) {
    if (!InRoom()) {
        creation.Owner = LocalPlayer()->ActorNumber;
    } else if (!Client().Announce(creation, roomOwned)) {
        Log::Error("[Network]: This client may not create \"{}\" now.", creation.TemplatePath);
        return nullptr;
    }
    return NetworkView::Build(creation);
}

}  // namespace

Relay::Client& Client() {
    if (NetworkSystem* system = NetworkSystem::Find()) return system->Client();
    static Relay::ClientListener nobody;
    static Relay::Client offline(nobody, Time::UnscaledNow);
    return offline;
}

void Connect(const std::string& gameVersion, const Relay::LinkOptions& options) {
    if (NetworkSystem* system = NetworkSystem::Find()) Client().Connect(system->Settings().Dial(options), gameVersion);
}

void Disconnect() {
    Client().Disconnect();
}

bool IsConnected() {
    return Client().State() != Relay::ClientState::Disconnected;
}

bool InRoom() {
    return Client().InRoom();
}

bool IsMasterClient() {
    return Client().IsMaster();
}

Relay::PlayerPtr LocalPlayer() {
    return Client().LocalPlayer();
}

double ServerTime() {
    return Client().ServerTime();
}

std::string AppVersion() {
    const NetworkSystem* system = NetworkSystem::Find();
    return system ? system->Settings().AppVersion : "";
}

void AddScore(int points) {
    // Summed in 64 bits, so that it cannot overflow before the clamp: 2147483647 + 10 stays
    // 2147483647, and 30 - 50 gives 0.
    const std::int64_t sum = std::int64_t{LocalPlayer()->Score()} + points;
    const int score = static_cast<int>(Clamp(sum, 0, std::numeric_limits<int>::max()));
    Client().SetPlayerProperties({{Relay::Player::kScoreKey, score}});
}

SceneObject* Instantiate(const std::string& path, const Vec3& position, const Quat& rotation, Relay::Values data) {
    return Create({.TemplatePath = path, .Position = position, .Rotation = rotation, .Data = std::move(data)}, false);
}

SceneObject* InstantiateForRoom(const std::string& path, const Vec3& position, const Quat& rotation,
                                Relay::Values data) {
    return Create({.TemplatePath = path, .Position = position, .Rotation = rotation, .Data = std::move(data)}, true);
}

bool IsPlausible(const Vec3& vector) {
    // NaN fails this comparison, so it is as implausible as infinity or a length of exactly
    // 100,000.
    return Length(vector) < kFarthest;
}

}  // namespace Ovyn::Network
