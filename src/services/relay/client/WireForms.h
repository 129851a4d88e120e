#pragma once

#include <optional>

#include "services/relay/client/RoomState.h"
#include "services/relay/relay.pb.h"

/// Conversions between the client's records and the messages that carry them.
namespace Ovyn::Relay {

google::protobuf::Map<std::string, std::string> ToWire(const Properties& properties);
Wire::Creation ToWire(const Creation& creation);
Wire::Call ToWire(const RemoteCall& call);

/// A value that cannot be read comes out as none, like a deleted one.
Properties FromWire(const google::protobuf::Map<std::string, std::string>& properties);
Player FromWire(const Wire::Player& player);
RoomInfo FromWire(const Wire::RoomListing& listing);
/// These carry another player's bytes, and give nothing when they cannot be read.
std::optional<Creation> FromWire(const Wire::Creation& creation);
std::optional<RemoteCall> FromWire(const Wire::Call& call);
std::optional<ViewState> FromWire(const Wire::ViewState& state);

}  // namespace Ovyn::Relay
