#pragma once

#include "game/profile/CarCustomData.h"
#include "services/relay/client/RoomState.h"

namespace Ovyn {

struct Bot {
    std::string NickName;
    std::string CarId;
    std::shared_ptr<CarCustomization::CarCustomData> CarData;

    static void Describe(Description<Bot>& type) { OVYN_FIELDS(type, NickName, CarId, CarData); }
};

/// The bots of a mode room. They exist only as its properties: their count, and "Bot-0", "Bot-1"... as JSON.
class RoomBots {
public:
    static constexpr const char* kCountKey = "BotsCount";

    std::vector<Bot> Bots;

    /// Another player wrote them: a bot that does not read, or drives a car that the game lacks, is logged and left
    /// out.
    static RoomBots Of(const Relay::RoomState& room);

    int Count() const { return static_cast<int>(Bots.size()); }
    // Each answers the change that keeps the room's properties in step.
    [[nodiscard]] Relay::Properties Add(Bot bot);
    [[nodiscard]] Relay::Properties Remove(int index);

private:
    Relay::Properties Publish(int firstChanged) const;
};

/// Turns the room's bots into cars when play begins.
struct ModRoomBotsLoader {
    /// Does nothing except on the master client of a mode room.
    static void Load();
};

}  // namespace Ovyn
