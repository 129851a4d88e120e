#pragma once

#include "game/common/Instancer.h"
#include "game/play/ai/Waypoints.h"
#include "game/screens/modes/Match.h"

namespace Ovyn {

class RaceModPlayer;

namespace CarAI {
class AICarDriver;
}

/// Runs a race as this client sees it: grid, countdown, ranking and the local player's finish. In any other mode it
/// removes itself.
class RaceModManager : public Common::Instancer<RaceModManager> {
public:
    using RaceEndUI = ModeEndUI;

    struct RaceModPlayerPair {
        int ActorNr = 0;  ///< 0 for a bot.
        Ref<RaceModPlayer> Player;
        /// Outlasts the car: a finisher leaves the room at once, and must keep its place.
        int Score = 0;

        static void Describe(Description<RaceModPlayerPair>& type);
    };

    Ref<CarAI::WaypointsContainer> RaceWaypoints;
    std::vector<Ref<SceneObject>> SpawnPoints;  ///< The grid.
    Ref<SceneObject> UIRoot;
    Ref<Label> FirstNameTxt, SecondNameTxt, ThirdNameTxt;  ///< Optional.
    Ref<Label> TimerTxt, CounterTxt, LapsTxt, PositionTxt;
    std::string LapsTextFormat = "{0}/{1}";
    std::string PositionTextFormat = "{0}/{1}";
    RaceEndUI EndUI;
    int RaceTotalLaps = 2;
    /// Seconds by which the start is put off, so that the loading screen does not hide the countdown.
    float StartDelay = 0;

    bool RaceStarted = false;
    std::vector<RaceModPlayerPair> RacePlayers;  ///< The leader first.

    static void Describe(Description<RaceModManager>& type);

    /// On the server's clock; 0 while there is none.
    double StartTime() const { return gameStartTime.value_or(0); }

    /// Enters a car and puts it on the grid.
    Task<> AddRacePlayer(RaceModPlayerPair raceModPlayerPair);
    /// Keeps a car that is leaving in the ranking, with that score.
    void Retire(const RaceModPlayer& player, int finalScore);
    /// Ends the race for the local player.
    void EndGame();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    Task<> Begin();
    void PrepareLabels() const;
    void OnAICarCreated(CarAI::AICarDriver& driver);
    void Rank();
    void CountDown();
    void ShowProgress() const;

    std::optional<double> gameStartTime;  // from when it is known until the local player has finished
    Ref<RaceModPlayer> localPlayer;
    int bots = 0;
};

}  // namespace Ovyn
