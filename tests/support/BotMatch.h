#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/customization/CarSpawner.h"
#include "game/online/network/Network.h"
#include "game/online/rooms/RelayManager.h"
#include "game/online/rooms/RoomManagement.h"
#include "game/play/bots/GameBotsData.h"
#include "game/play/car/CarController.h"
#include "game/profile/DataManager.h"
#include "game/profile/setup/GameManager.h"
#include "game/screens/modes/king/KingModManager.h"
#include "game/screens/modes/king/KingModPlayer.h"
#include "game/screens/modes/race/RaceModManager.h"
#include "game/screens/modes/race/RaceModPlayer.h"
#include "game/screens/shell/PauseScreen.h"
#include "game/vehicle/controller/TolvexCarControllerV.h"
#include "support/Needed.h"

/// Whole matches of a player who stands still against bots, for tests and benchmarks. They need a running
/// application whose rooms are on game time.
namespace Ovyn::BotMatch {

constexpr float kFrame = 1.0f / 60;

/// False if the condition still does not hold after that much game time.
inline bool RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += kFrame) {
        if (condition()) return true;
        World::Current().RunFrame(kFrame);
    }
    return condition();
}

inline void Require(const std::function<bool()>& condition, const char* what) {
    if (!RunUntil(condition, 20)) throw std::runtime_error(fmt::format("waited in vain for {}", what));
}

/// From wherever the game is to the moment when all cars are in the match.
inline void Enter(GameMods mode, int botCount, int seed) {
    if (Network::IsConnected()) PauseScreen::LeavePlay();
    Require([] { return !Network::IsConnected(); }, "the disconnect");
    const auto menu = Scenes::Load("MainMenu");
    Require([&] { return menu->IsDone && CarSpawner::SelectedCar; }, "the menu");
    Relay::RelayManager::Connect(Relay::kGameVersion);
    Require([] { return Network::Client().IsConnectedAndReady(); }, "the connection");
    Relay::RoomManagement::CreateRoom(fmt::format("Match-{}", seed), {.MaxPlayers = botCount + 1});
    Require(Network::InRoom, "the room");

    Random::Seed(seed);
    RoomBots bots;
    while (bots.Count() < botCount) Network::Client().SetRoomProperties(bots.Add(Needed(GameBotsData::GetRandom())));
    GameManager::CurrentMod = mode;
    GameManager::SelectedMap = mode == GameMods::King ? "Arena" : "Circuit";
    GameManager::StartInCar = true;
    Scenes::Load("Gameplay");
    const auto cars = [] { return std::ssize(Scenes::FindAll<VehicleController::CarController>()); };
    Require([&] { return GameManager::IsInGameScene() && cars() == botCount + 1; }, "the cars");
}

struct Run {
    Ref<RaceModPlayer> Bot;
    bool HasFinished = false;
    float Seconds = 0;
    float Kilometres = 0;
    float LongestStop = 0;  ///< s without getting 10 m further

    float MeanSpeed() const { return Kilometres / Seconds * 3600; }
};

/// Follows every bot from the start to its finish.
inline std::vector<Run> WatchRace(float timeLimit) {
    constexpr float kProgress = 10;
    Require([] { return RaceModManager::Instance()->RaceStarted; }, "the start");
    std::vector<Run> runs;
    std::vector<std::pair<Vec3, float>> lastProgress;
    for (RaceModPlayer* player : Scenes::FindAll<RaceModPlayer>()) {
        if (player->IsLocalPlayer()) continue;
        runs.push_back({player});
        lastProgress.emplace_back(player->Node().Position(), 0);
    }
    const auto follow = [&] {
        for (size_t i = 0; i < runs.size(); ++i) {
            Run& run = runs[i];
            run.HasFinished =
                run.Bot->TotalWaypointsPassed > run.Bot->WaypointsContainer->Count() * run.Bot->RaceTotalLaps();
            if (run.HasFinished) continue;
            const Vec3 position = run.Bot->Node().Position();
            run.Seconds += kFrame;
            run.Kilometres += run.Bot->CarScript->CarScript->speed * kFrame / 3600;
            if (Distance(position, lastProgress[i].first) > kProgress) lastProgress[i] = {position, run.Seconds};
            run.LongestStop = std::max(run.LongestStop, run.Seconds - lastProgress[i].second);
        }
        return std::ranges::all_of(runs, &Run::HasFinished);
    };
    RunUntil(follow, timeLimit);
    return runs;
}

struct Reigns {
    float FirstAfter = kInfinity;  ///< s until anybody took the crown
    int Handovers = 0;
    float Longest = 0;  ///< s that one car held the crown without a break, the last reign until the watch ended
};

/// Until the match ends, or for that long.
inline Reigns WatchKing(float timeLimit) {
    Reigns reigns;
    Ref<KingModPlayer> king;
    float elapsed = 0;
    float crowned = 0;
    const auto follow = [&] {
        elapsed += kFrame;
        KingModPlayer* current = KingModManager::CurrentKing;
        if (current && current != king.Get()) {
            reigns.FirstAfter = std::min(reigns.FirstAfter, elapsed);
            if (king) reigns.Longest = std::max(reigns.Longest, elapsed - crowned);
            reigns.Handovers += static_cast<bool>(king);
            king = current;
            crowned = elapsed;
        }
        return !Network::InRoom();
    };
    RunUntil(follow, timeLimit);
    if (king) reigns.Longest = std::max(reigns.Longest, elapsed - crowned);
    return reigns;
}

}  // namespace Ovyn::BotMatch
