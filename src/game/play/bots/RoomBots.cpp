/*
 * Keeps a room's bots as a list read from the room's properties, and turns that list into cars.
 * Add and Remove edit the list and return the matching property changes, which the caller has to
 * pass on to the room. ModRoomBotsLoader::Load reads the list afresh and instantiates a car for
 * each bot that gets a spawn point.
 */
#include "game/play/bots/RoomBots.h"

#include "engine/core/Records.h"
#include "game/common/values/PlayerSpawnPoints.h"
#include "game/online/network/CarInstantiationData.h"
#include "game/online/network/Network.h"
#include "game/profile/GameCars.h"
#include "game/profile/setup/GameManager.h"

namespace Ovyn {
namespace {

std::string BotKey(int index) {
    return fmt::format("Bot-{}", index);
}

std::optional<Bot> ParseBot(const std::string& text) {
    try {
        Bot bot = FromJson<Bot>(Json::Parse(text));
        // Load relies on this test: it dereferences CarData and builds the prefab path from CarId
        // without checking either.
        if (bot.CarData && GameCars::GetCar(bot.CarId)) return bot;
        return {};
    } catch (const JsonError&) {
        return {};  // the caller logs it, with its key
    }
}

}  // namespace

RoomBots RoomBots::Of(const Relay::RoomState& room) {
    RoomBots found;
    // The cap bounds the loop whatever number was written: a count of 1000 in a room for 8 reads 8
    // keys.
    const int count = std::min(room.CustomProperties.Get<int>(kCountKey).value_or(0), room.MaxPlayers);
    for (int index = 0; index < count; ++index) {
        if (const auto bot = ParseBot(room.CustomProperties.Get<std::string>(BotKey(index)).value_or(""))) {
            found.Bots.push_back(*bot);
        } else {
            Log::Warning("[RoomBots]: Skipped {}, which is missing or not valid.", BotKey(index));
        }
    }
    return found;
}

Relay::Properties RoomBots::Publish(int firstChanged) const {
    Relay::Properties changes{{kCountKey, Count()}};
    for (int index = firstChanged; index < Count(); ++index) changes[BotKey(index)] = ToJson(Bots[index]).Dump();
    return changes;
}

Relay::Properties RoomBots::Add(Bot bot) {
    Bots.push_back(std::move(bot));
    // With two bots already there, the change holds BotsCount 3 and Bot-2 alone.
    return Publish(Count() - 1);
}

Relay::Properties RoomBots::Remove(int index) {
    Bots.erase(Bots.begin() + index);
    // Later bots move down one key. Removing bot 0 of 3 rewrites Bot-0 and Bot-1, and the line
    // below empties Bot-2, since Count() is 2 by then.
    Relay::Properties changes = Publish(index);
    changes[BotKey(Count())] = {};
    return changes;
}

void ModRoomBotsLoader::Load() {
    const Relay::RoomState* room = Network::Client().CurrentRoom();
    const auto spawnPoints = Common::PlayerSpawnPoints::Instance();
    if (GameManager::CurrentMod == GameMods::None || !room || !Network::IsMasterClient() || !spawnPoints) return;

    // Bots take the slots after the players: with 2 players the first bot gets slot 2.
    int slot = room->PlayerCount();
    for (const Bot& bot : RoomBots::Of(*room).Bots) {
        const SceneObject* point = spawnPoints->GetSpawnPoint(Common::PlayerSpawnPoints::IndexForSlot(slot++)).CarPoint;
        if (!point) continue;
        const CarInstantiationData data{ToJson(*bot.CarData).Dump(), true, bot.NickName};
        Network::InstantiateForRoom("Player-Cars/" + bot.CarId, point->Position(), point->Rotation(), data.ToValues());
    }
}

}  // namespace Ovyn
