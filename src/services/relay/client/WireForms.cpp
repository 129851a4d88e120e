/*
 * Turns the client's records into protobuf messages and back, with game values packed by Encode
 * into byte fields that Decode reads again. Where both directions exist, they must agree on the
 * order and number of the packed values. Who sent something is not written here, only read from
 * what arrives.
 */
#include "services/relay/client/WireForms.h"

namespace Ovyn::Relay {

google::protobuf::Map<std::string, std::string> ToWire(const Properties& properties) {
    google::protobuf::Map<std::string, std::string> wire;
    // A value is packed as a list of one; FromWire accepts exactly one back, so two packed under
    // one key would read as none.
    for (const auto& [key, value] : properties) wire[key] = value.IsNone() ? "" : Encode(Values(1, value));
    return wire;
}

Wire::Creation ToWire(const Creation& creation) {
    Wire::Creation wire;
    wire.set_view(creation.View);
    // With Owner 3 the flag is false, and a reader that finds 3 as the sender gives the object
    // Owner 3 again.
    wire.set_room_owned(creation.Owner == kRoomActor);
    wire.set_template_path(creation.TemplatePath);
    wire.set_pose(Encode({creation.Position, creation.Rotation}));
    wire.set_data(Encode(creation.Data));
    return wire;
}

Wire::Call ToWire(const RemoteCall& call) {
    Wire::Call wire;
    wire.set_view(call.View);
    wire.set_name(call.Name);
    wire.set_arguments(Encode(call.Arguments));
    return wire;
}

Properties FromWire(const google::protobuf::Map<std::string, std::string>& wire) {
    Properties properties;
    for (const auto& [key, bytes] : wire) {
        const std::optional<Values> values = Decode(bytes);
        properties[key] = values && values->size() == 1 ? values->front() : Value{};
    }
    return properties;
}

// IsLocal stays false, as the message does not tell it; the caller has to set it for its own
// player.
Player FromWire(const Wire::Player& wire) {
    Player player;
    player.ActorNumber = wire.actor();
    player.UserId = wire.user_id();
    player.NickName = wire.nick_name();
    player.CustomProperties.Apply(FromWire(wire.properties()));
    return player;
}

RoomInfo FromWire(const Wire::RoomListing& wire) {
    RoomInfo info{wire.name(), {}, wire.player_count(), wire.max_players(), wire.removed()};
    info.CustomProperties.Apply(FromWire(wire.properties()));
    return info;
}

std::optional<Creation> FromWire(const Wire::Creation& wire) {
    const auto pose = Unpack<Vec3, Quat>(Decode(wire.pose()).value_or(Values{}));
    std::optional<Values> data = Decode(wire.data());
    // Bytes that decode but do not hold a position and then a rotation are refused as well, so
    // ToWire must keep that order.
    if (!pose || !data) return std::nullopt;
    const auto [position, rotation] = *pose;
    const int owner = wire.room_owned() ? kRoomActor : wire.sender();
    return Creation{wire.view(), owner, wire.template_path(), position, rotation, std::move(*data)};
}

std::optional<RemoteCall> FromWire(const Wire::Call& wire) {
    std::optional<Values> arguments = Decode(wire.arguments());
    if (!arguments) return std::nullopt;
    return RemoteCall{wire.view(), wire.name(), std::move(*arguments), wire.sender()};
}

std::optional<ViewState> FromWire(const Wire::ViewState& wire) {
    std::optional<Values> values = Decode(wire.values());
    if (!values) return std::nullopt;
    return ViewState{wire.view(), std::move(*values)};
}

}  // namespace Ovyn::Relay
