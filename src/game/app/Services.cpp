/*
 * Decides where rooms and cloud requests connect. A configured server takes precedence; without
 * one, `ServerAddress` hosts on this machine or falls back to a server already there. A private
 * run without a configured server keeps its rooms on an in-memory relay, while `ServerAddress`
 * still answers for other callers.
 */
#include "game/app/Services.h"

#include "engine/platform/Config.h"
#include "engine/platform/DataFolder.h"
#include "services/host/Host.h"
#include "services/relay/server/MemoryRelay.h"

namespace Ovyn {
namespace {

Relay::Address ConfiguredServer(const std::string& server) {
    std::optional<Relay::Address> address = Relay::Address::Parse(server);
    if (!address) throw std::runtime_error(fmt::format("Server: \"{}\" is not HOST:PORT.", server));
    return std::move(*address);
}

}  // namespace

Services::Services(bool isPrivate) : isPrivate(isPrivate) {
    const std::string& server = Config::Current().Server;
    if (!server.empty()) ConfiguredServer(server);  // a mistyped server stops the game now, not at its first connection
    if (isPrivate && server.empty()) privateRelay = std::make_unique<Relay::MemoryRelay>();
}

Services::~Services() = default;

// Hosting is tried before every connection, so the game takes over when the copy that hosted has quit.
Relay::Address Services::ServerAddress() {
    if (const std::string& server = Config::Current().Server; !server.empty()) return ConfiguredServer(server);
    // By socket convention port 0 asks for any free port, so private runs need not compete for a
    // fixed one.
    Relay::Address loopback = isPrivate ? Relay::Address{.Port = 0} : Relay::Address{};
    try {
        // Once made, the host is kept and reused. If making it throws, `host` stays empty and the
        // next call tries again.
        if (!host) host = std::make_unique<Host>(loopback, DataFolder::Path() / "server");
        return host->Address();
    } catch (const std::exception& error) {
        Log::Info("[Services] Not hosting ({}); looking for a server on {}.", error.what(), loopback.ToString());
        return loopback;
    }
}

NetworkSettings Services::RoomSettings() {
    NetworkSettings settings{.AppVersion = OVYN_VERSION};
    settings.Dial = [this](const Relay::LinkOptions& options) {
        return privateRelay ? privateRelay->Dial() : Relay::Dial(ServerAddress().ToString(), options);
    };
    // Rooms on the private relay read its clock, which moves only when `BeginFrame` advances it.
    if (privateRelay) settings.Now = [this] { return privateRelay->Now(); };
    return settings;
}

void Services::BeginFrame() {
    if (privateRelay) privateRelay->Advance(Time::UnscaledDelta());
}

}  // namespace Ovyn
