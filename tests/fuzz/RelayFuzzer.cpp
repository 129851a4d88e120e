#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>

#include "services/relay/client/Client.h"
#include "services/relay/server/MemoryRelay.h"

namespace Ovyn::Relay {
namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

/// Whatever decodes must come through encoding unchanged.
void FuzzValues(const std::string& bytes) {
    if (const std::optional<Values> values = Decode(bytes)) Check(Decode(Encode(*values)) == values);
}

/// A room with an honest host, and fuzzed packets from two intruders and from a server that lies to a guest.
class Siege {
public:
    Siege() {
        host.Connect(relay.Dial(), "");
        guest.Connect(relay.Dial(), "");
        guestsPeer = relay.LastPeer();
        Settle();
        host.CreateRoom("", {.MaxPlayers = 4});
        guest.JoinRoom("");
        Settle();
        for (auto& intruder : intruders) intruder = relay.Dial();
    }

    void Play(std::uint8_t move, const std::string& bytes) {
        switch (move % 5) {
            case 0: intruders[0]->Send(bytes, Delivery::Reliable); break;
            case 1: intruders[1]->Send(bytes, Delivery::Reliable); break;
            case 2: relay.InboxOf(guestsPeer).push_back({SocketEvent::Kind::Packet, guestsPeer, bytes}); break;
            case 3: intruders[bytes.size() % 2]->Close(DisconnectCause::Timeout); break;
            default: FuzzValues(bytes); break;  // 4
        }
        Settle();
        Check(host.InRoom());
    }

private:
    void Settle() {
        for (int round = 0; round < 2; ++round) {
            host.Poll();
            guest.Poll();
            relay.Advance(0.2);
        }
    }

    MemoryRelay relay;
    ClientListener deaf;
    Client host{deaf, [this] { return relay.Now(); }};
    Client guest{deaf, [this] { return relay.Now(); }};
    PeerId guestsPeer = 0;
    std::array<std::unique_ptr<Link>, 2> intruders;
};

}  // namespace
}  // namespace Ovyn::Relay

/// An input is a row of moves: a byte that picks the target, a length byte, and that many bytes of packet.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Ovyn::Relay::Siege siege;
    FuzzedDataProvider input(data, size);
    while (input.remaining_bytes() >= 2) {
        const std::vector<std::uint8_t> header = input.ConsumeBytes<std::uint8_t>(2);
        siege.Play(header[0], input.ConsumeBytesAsString(header[1]));
    }
    return 0;
}
