#pragma once

#include <limits>

#include "game/common/Instancer.h"
#include "game/screens/modes/Match.h"

namespace Ovyn {

class KingModCrown;
class KingModPlayer;

namespace CarAI {
class AICarDriver;
}

/// Runs a King match: whoever wears the crown when the time is up wins. In any other mode it removes itself.
class KingModManager : public Common::Instancer<KingModManager> {
public:
    using KingModeEndUI = ModeEndUI;

    static constexpr int kNoHolder = std::numeric_limits<int>::min();

    static inline Ref<KingModPlayer> CurrentKing;
    /// 0 for a bot. It outlasts the king's car.
    static inline int CurrentCrownHolderActorNr = kNoHolder;

    std::vector<Ref<SceneObject>> CrownSpawnPoints;
    Ref<SceneObject> UIRoot;
    Ref<Label> KingNameTxt;
    Ref<Label> TimerTxt;
    KingModeEndUI EndUI;
    float GameSessionTimeInSeconds = 150;
    Ref<KingModCrown> KingModCrownRef;

    static void Describe(Description<KingModManager>& type);

    /// None until it has been created on this client, and after the match.
    static KingModCrown* Crown();
    /// The king has gone: nobody holds the crown, and it can be taken as at the start.
    static void FreeCrown();

    void SpawnCrown();
    /// Names the king on the bar, as written; none while nobody holds the crown.
    void ShowKing(std::optional<std::string> name);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    Task<> Begin();
    void EndGame();
    Task<> SendAfterCrown(Ref<CarAI::AICarDriver> driver);

    std::optional<double> gameStartTime;  // while the match runs
    std::optional<std::string> kingName;  // as written; none while nobody holds the crown
};

}  // namespace Ovyn
