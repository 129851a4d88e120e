/*
 * Finds out whether the cloud client exists and lets others wait for the answer. OnCreate starts
 * CheckDependencies, which settles the status a frame later and then calls Init; IsReady stays
 * false until the check is over.
 */
#include "game/online/cloud/CloudManager.h"

#include "game/common/outreach/AnalyticsMan.h"
#include "game/online/cloud/CloudSystem.h"

namespace Ovyn::Cloud {
namespace {

constexpr float kInitRetry = 0.2f;  // s

}  // namespace

Common::DebugLogger CloudManager::DebugLogger{"", Common::DebugLogger::LoggingLevel::ErrorsOnly, true};

void CloudManager::Describe(Description<CloudManager>& type) {
    type.Property("IsReady", &CloudManager::IsReady);
    type.Property("IsInitialized", &CloudManager::IsInitialized);
}

void CloudManager::Init() {
    if (isInitialized) return;
    if (isCheckingDependency) {
        // Each call made during the check repeats itself at this interval until the check ends,
        // then falls into one of the branches below.
        After(*this, kInitRetry, [this] { Init(); });
    } else if (!IsReady()) {
        Log::Error("CloudManager::Init() : ## CLOUD NOT AVAILABLE, Status: Unavailable");
    } else {
        DebugLogger.Log("[CloudManager]::Init()");
        isInitialized = true;
    }
}

void CloudManager::OnCreate() {
    Singleton::OnCreate();
    if (IsDuplicate()) return;
    // Holds a Ref rather than this, so the answer becomes false once the manager is gone.
    AnalyticsMan::AreOnlineServicesReady = [self = Ref(*this)] { return self && self->IsReady(); };
    CheckDependencies();
}

// All that the services depend on is their client; a server that is down is a matter for each request.
Task<> CloudManager::CheckDependencies() {
    DebugLogger.Log("[CloudManager]::Awake : Checking Cloud dependencies.");
    isCheckingDependency = true;
    co_await NextFrame();
    dependencyStatus = CloudSystem::Client() ? DependencyStatus::Available : DependencyStatus::Unavailable;
    // Cleared before IsReady and Init, since the first would answer false and the second would
    // only put itself off.
    isCheckingDependency = false;
    if (IsReady()) {
        DebugLogger.Log("[CloudManager]: Cloud DependencyStatus = Available.");
    } else {
        DebugLogger.LogError("[CloudManager]: Could not resolve all Cloud dependencies: Unavailable");
    }
    Init();
}

}  // namespace Ovyn::Cloud
