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
        for (const auto& [server, session] : sessions.Entries()) FromJson<Session>(session);
        return sessions;
    } catch (const std::exception&) {
        // The parser's message would quote the file, token and all.
        Log::Warning("[Cloud] {} cannot be read; signing in anew.", SessionsFile().string());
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

Client* CloudSystem::Client() {
    CloudSystem* system = World::Exists() ? World::Current().FindSystem<CloudSystem>() : nullptr;
    return system ? &system->client : nullptr;
}

void CloudSystem::StoreSession() const {
    Json sessions = ReadSessions();
    sessions.Set(ServerName(), ToJson(client.CurrentSession()));
    Files::WriteText(SessionsFile(), sessions.Dump(2), Files::Access::OwnerOnly);
}

}  // namespace Ovyn::Cloud
