#pragma once

#include <string>

#include "engine/scene/Scene.h"

namespace Ovyn::GameUtil {

/// Loads a scene behind the loading screen, with the pauses that the ad policy asks for. The new scene hides the
/// loading screen. It goes on whatever becomes of the caller, so a held load can never be left waiting.
Task<> LoadScene(std::string sceneName, LoadMode loadSceneMode, bool fade, bool showInterstitial,
                 std::string interstitialPlacement, bool showAppOpen);

/// Into or out of play, as the screens do it: alone, without a fade, with both pauses.
inline Task<> LoadSceneWithPauses(std::string sceneName, std::string placement) {
    return LoadScene(std::move(sceneName), LoadMode::Single, false, true, std::move(placement), true);
}

}  // namespace Ovyn::GameUtil
