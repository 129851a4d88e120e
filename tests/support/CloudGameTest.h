#pragma once

#include <thread>

#include "game/common/web/InternetChecker.h"
#include "game/online/cloud/CloudAuthClient.h"
#include "services/cloud/server/Server.h"
#include "services/cloud/server/Tree.h"
#include "support/GameTest.h"

namespace Ovyn::Cloud {

/// The whole game, with the cloud that it hosts itself.
class CloudGameTest : public GameTest {
protected:
    /// Sockets run on real time, so this waits on it; false after ten seconds.
    static bool WaitUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            RunFrames(1, 0.001f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    static Authentication::CloudAuthClient& Auth() { return *Authentication::CloudAuthClient::Instance(); }

    /// Starts the services, and waits until the player is signed in.
    static void GoOnline() {
        InternetChecker::Instance();
        Auth();
        ASSERT_TRUE(WaitUntil([] { return Auth().CurrentUser() && InternetChecker::IsConnected(); }));
        RunFrames(2);
    }

    /// Writes past the rules, as the server's operator does. Listeners are not told.
    void Store(const std::string& path, const Json& value) const {
        Database database(DatabaseFile(folder.Path() / "data" / "server"));
        Tree(database).Write(path, value);
    }
};

}  // namespace Ovyn::Cloud
