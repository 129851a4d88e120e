/*
 * Owns the cloud client and carries its session from one run to the next. The constructor hands
 * the client the session stored for the configured server, and each session change is written back
 * by StoreSession before listeners hear of it.
 */
#include "game/online/cloud/CloudSystem.h"

#include "engine/core/Records.h"
#include "engine/platform/Config.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace Ovyn::Cloud {
namespace {

std::filesystem::path SessionsFile() {
    return DataFolder::Path() / "sessions.json";
}

/// Sessions are kept by server, so that a token is never shown to another.
std::string ServerName() {
    return Config::Current().Server.empty() ? "this machine" : Config::Current().Server;
}

Json ReadSessions() {
    try {
        const Json sessions = Files::Exists(SessionsFile()) ? Json::Parse(Files::ReadText(SessionsFile())) : Json();
        // The converted value is dropped; the call is there for its exception. One malformed entry
        // therefore has the whole file set aside.
        for (const auto& [server, session] : sessions.Entries()) FromJson<Session>(session);
        return sessions;
    } catch (const std::exception&) {
        // The parser's message would quote the file, token and all. The file is kept: it may be all that is left of
        // the player's identity.
        try {
            const std::filesystem::path aside = Files::SetAside(SessionsFile());
            Log::Warning("[Cloud] {} cannot be read; it is kept as {}, and the game signs in anew.",
                         SessionsFile().string(), aside.string());
        } catch (const std::filesystem::filesystem_error& error) {
            Log::Error("[Cloud] {} cannot be read, nor kept aside: {}", SessionsFile().string(), error.what());
        }
        return {};
    }
}

}  // namespace

CloudSystem::CloudSystem(std::function<Address()> server)
    : client({.Server = std::move(server),
              .Tls = {Config::Current().Tls.Enabled, Config::Current().Tls.TrustedCertificate},
              .Stored = FromJson<std::optional<Session>>(ReadSessions()[ServerName()]),
              .OnSessionChanged =
                  [this] {
                      Guarded(nullptr, [this] { StoreSession(); });
                      OnSessionChanged.Raise();
                  },
              .OnConnected = [] { OnConnected.Raise(); }}) {}

// The pointer leads into the system itself, so it must not be used after that system is destroyed.
Client* CloudSystem::Client() {
    CloudSystem* system = World::Exists() ? World::Current().FindSystem<CloudSystem>() : nullptr;
    return system ? &system->client : nullptr;
}

void CloudSystem::StoreSession() const {
    // Reads the file again so that the sessions of other servers survive: with entries for A and
    // B, a change on B writes A back as it was. If the file is unreadable, this starts from an
    // empty set.
    Json sessions = ReadSessions();
    sessions.Set(ServerName(), ToJson(client.CurrentSession()));
    Files::WriteText(SessionsFile(), sessions.Dump(2), Files::Access::OwnerOnly);
}

}  // namespace Ovyn::Cloud
