/*
 * Pings one address after another and publishes whether one answered. A check wraps the address
 * index, tests reachability, pings with a time limit and reports the result; a change travels
 * through the main thread's queue to the event. A failed ping starts the next check at once, while
 * a timer can start others at an interval. The connection flags are static, so all instances share
 * them and they can be read without one.
 */
#include "game/common/web/InternetChecker.h"

#include "engine/platform/Config.h"
#include "engine/platform/Ping.h"
#include "engine/scene/MainThread.h"

namespace Ovyn {
namespace {

std::string_view StateName(bool connected) {
    return connected ? "Connected" : "Disconnected";
}

}  // namespace

void InternetChecker::Describe(Description<InternetChecker>& type) {
    OVYN_FIELDS(type, PingAddresses, ConnectionTimeout, LoggingLevel, AutoCheckForConnectChanges, AutoCheckInterval);
    OVYN_STATE(type, Latency);
    type.Property("IsConnected", &IsConnected);
    type.Property("IsCheckingForInternet", &IsCheckingForInternet);
}

std::vector<std::string> InternetChecker::ConfiguredAddresses() {
    const Config& config = Config::Current();
    if (!config.PingAddresses.empty()) return config.PingAddresses;
    return {config.Server.empty() ? "127.0.0.1" : config.Server};
}

void InternetChecker::OnCreate() {
    Singleton::OnCreate();
    if (!IsDuplicate()) Init();
}

void InternetChecker::OnDestroy() {
    Singleton::OnDestroy();
    // A duplicate is never initialized, so its end does not clear the flags of the live instance.
    if (isInitialized) isConnected = isCheckingForInternet = false;
}

void InternetChecker::Init() {
    if (isInitialized) return;
    debugLogger.LogLevel = LoggingLevel;
    debugLogger.Log(":Init()");
    if (PingAddresses.empty()) {
        return debugLogger.LogError(
            "<color=red> Fetal:</color> You need to add at least one address to use in connectivity checks!");
    }
    // Set before the first check, which calls Init again and would otherwise recurse without end.
    isInitialized = true;

    OnInternetStateChange.Subscribe(*this, [this](bool connected) {
        debugLogger.Log(fmt::format("OnInternetStateChange => new state: {}", StateName(connected)));
        isConnected = connected;
    });
    CheckConnectivity();
    if (AutoCheckForConnectChanges) Every(*this, AutoCheckInterval, AutoCheckInterval, [this] { CheckConnectivity(); });
}

Task<bool> InternetChecker::CheckConnectivity() {
    if (IsDuplicate()) co_return isConnected;
    // On a first call Init may already have started a check, which is then joined below.
    Init();
    debugLogger.Log(":CheckConnectivity()");
    if (isCheckingForInternet) {
        debugLogger.Log("Check is already in-progress.. waiting for it to finish!");
    } else {
        runningCheck = RunCheck();
    }
    // A copy, since a failed check puts the next one in its place before it ends.
    co_return co_await Task(runningCheck);
}

Task<bool> InternetChecker::RunCheck() {
    if (PingAddresses.empty()) co_return false;
    if (pingAddressIndex >= std::ssize(PingAddresses)) pingAddressIndex = 0;
    const std::string address = PingAddresses[pingAddressIndex];
    debugLogger.Log(fmt::format("Starting check using => [{}]:{}", pingAddressIndex, address));

    // No ping is sent here and the index stays, so the next check tries this address again, but
    // only when something asks for it.
    if (ReachabilityOf(address) == Reachability::None) {
        Report(false);
        Latency = -1;
        debugLogger.Log("Internet is not available");
        co_return false;
    }

    isCheckingForInternet = true;
    ++pingAddressIndex;
    Latency = co_await PingRoundTrip(address);
    const bool connected = isConnected = Latency > 0;
    debugLogger.Log(fmt::format("Result -> {}, Latency: {}.", StateName(connected), Latency));
    Report(connected);
    isCheckingForInternet = false;

    // The chain of retries ends with an answer or with an address out of reach. Callers of this
    // check still get its own false.
    if (!connected) runningCheck = RunCheck();
    co_return connected;
}

// Takes at least one frame, so that pings which fail at once are retried no faster than that.
Task<int> InternetChecker::PingRoundTrip(std::string address) {
    debugLogger.Log("Ping...");
    Ping ping(address);
    const float pingStartTime = Time::Now();
    const auto hasTimedOut = [&] { return Time::Now() - pingStartTime > ConnectionTimeout; };
    do {
        co_await NextFrame();
    } while (!ping.Poll() && !hasTimedOut());

    debugLogger.Log(fmt::format("Ping result -> timeOut: {}, ping.isDone: {}, ping.time: {}.", hasTimedOut(),
                                ping.Poll(), ping.Milliseconds()));
    // The time limit wins over the answer: a ping that finishes after it counts as -1.
    co_return hasTimedOut() ? -1 : ping.Milliseconds();
}

void InternetChecker::Report(bool connected) {
    // The last result starts empty, so the first one is raised even when it is false; false,
    // false, true raises twice.
    if (std::exchange(lastCheck, connected) == connected) return;
    MainThread::Post([connected] { OnInternetStateChange.Raise(connected); });
}

}  // namespace Ovyn
