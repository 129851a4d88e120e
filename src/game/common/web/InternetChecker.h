#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/common/DebugLogger.h"
#include "game/common/Singleton.h"

namespace Ovyn {

/// Knows whether the game can reach its network, by pinging a list of addresses in turn.
class InternetChecker : public Common::Singleton<InternetChecker> {
public:
    /// Raised through the main thread's queue, once for each change.
    static inline Event<bool> OnInternetStateChange;

    /// Those of the settings, else the server's address.
    std::vector<std::string> PingAddresses = ConfiguredAddresses();
    float ConnectionTimeout = 5;  // s
    Common::DebugLogger::LoggingLevel LoggingLevel = Common::DebugLogger::LoggingLevel::ErrorsOnly;
    bool AutoCheckForConnectChanges = true;
    float AutoCheckInterval = 40;  // s
    /// The last round trip in ms; -1 when there was none.
    int Latency = -1;

    static bool IsConnected() { return isConnected; }
    static bool IsCheckingForInternet() { return isCheckingForInternet; }

    /// Runs a check, or joins the one that is running, and answers its result.
    Task<bool> CheckConnectivity();

    static void Describe(Description<InternetChecker>& type);

private:
    static std::vector<std::string> ConfiguredAddresses();

    void OnCreate() override;
    void OnDestroy() override;

    void Init();
    Task<bool> RunCheck();
    Task<int> PingRoundTrip(std::string address);
    void Report(bool connected);

    static inline bool isConnected = false;
    static inline bool isCheckingForInternet = false;

    Task<bool> runningCheck;
    int pingAddressIndex = 0;
    bool isInitialized = false;
    std::optional<bool> lastCheck;
    Common::DebugLogger debugLogger{"[InternetChecker]:", Common::DebugLogger::LoggingLevel::ErrorsOnly, true};
};

}  // namespace Ovyn
