#pragma once

#include "game/common/DebugLogger.h"
#include "game/common/Singleton.h"

namespace Ovyn::Cloud {

enum class DependencyStatus { Available = 0, Unavailable = 7 };

/// Checks once a run whether the online services can be used at all.
class CloudManager : public Common::Singleton<CloudManager> {
public:
    static Common::DebugLogger DebugLogger;

    static void Describe(Description<CloudManager>& type);

    bool IsReady() const { return !isCheckingDependency && dependencyStatus == DependencyStatus::Available; }
    bool IsInitialized() const { return isInitialized; }
    /// Waits for the check if it is still running.
    void Init();

private:
    void OnCreate() override;

    Task<> CheckDependencies();

    bool isInitialized = false;
    bool isCheckingDependency = false;
    DependencyStatus dependencyStatus = DependencyStatus::Unavailable;
};

}  // namespace Ovyn::Cloud
