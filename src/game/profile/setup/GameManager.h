#pragma once

#include <string>

#include "game/common/Singleton.h"
#include "game/profile/setup/GameMods.h"

namespace Ovyn {

/// Tells the play scene what to start: the screen that launches it writes the statics, and they outlive scenes.
/// Once started, it also answers the back key on an empty stack with the quit popup.
class GameManager : public Common::Singleton<GameManager> {
public:
    static constexpr int VideoCurrencyExchangeRate = 3000;  // gold for one video token

    static inline std::string SelectedMap;  ///< The map's scene name.
    static inline GameMods CurrentMod = GameMods::None;
    static inline bool StartInCar = false;
    static inline bool CanExitCar = false;

    static void Describe(Description<GameManager>& type);

    /// Back to free roam. The map stays.
    static void ResetGameSetup();
    static bool IsInGameScene();
    /// Whether a player may get out of a car: in free roam only, and there as the launching screen said. The exit
    /// button shows by this rule, and the exit keys follow it.
    static bool MayExitCar();
    /// Asks first.
    static void QuitGame();

private:
    void OnStart() override;
};

}  // namespace Ovyn
