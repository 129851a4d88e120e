#pragma once

#include <vector>

#include "game/common/Callbacks.h"
#include "game/common/Singleton.h"

namespace Ovyn {

/// The stack behind the back key and every back button. What opens pushes the handler that closes it.
class BackManager : public Common::Singleton<BackManager> {
public:
    /// Whether a back action on an empty stack runs the last handler.
    static inline bool LastBackCallEnabled = true;
    static inline bool RemoveAllOnSceneLoad = true;

    /// Sets the last handler and both flags, and starts watching scene loads.
    static void Init(VoidCallback lastBackCall, bool lastBackCallEnabled, bool removeAllOnSceneLoad);
    static void SetLastBackCall(VoidCallback call);

    static void RegisterBack(VoidCallback backCall);
    /// For what outlives a scene load, such as the message popup: a load that empties the stack leaves this handler,
    /// so the popup that is still showing can be closed by the next back action.
    static void RegisterLastingBack(VoidCallback backCall);
    /// Pops the top handler without running it.
    static void RemoveBack();
    static void RemoveAll();
    static int HandlerCount();

    /// Pops and runs the top handler, or runs the last one. False when the action was refused.
    static bool PerformBack();

    /// The gate: whoever closes it must open it again. While it is closed a back action only runs `backCall`.
    static void SetCanBack(bool canBack, VoidCallback backCall = {});
    static bool CanBack();

    static void Describe(Description<BackManager>& type);

private:
    void OnFrame() override;

    struct BackCall {
        VoidCallback Call;
        bool OutlivesSceneLoads = false;
    };

    void RemoveSceneHandlers();

    std::vector<BackCall> backCalls;
    VoidCallback lastBackCall;
    bool canBack = true;
    VoidCallback canNotBackCall;
};

/// Makes the button on its object perform a back action.
class BackButton : public Component {
public:
    /// Only the first click after each enabling counts, so that a double tap cannot pop two handlers.
    bool ForceSingleClick = false;

    static void Describe(Description<BackButton>& type);

private:
    void OnCreate() override;
    void OnEnable() override { clicks = 0; }
    void OnClick();

    int clicks = 0;
};

}  // namespace Ovyn
