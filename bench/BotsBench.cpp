#include <benchmark/benchmark.h>

#include "engine/core/TemporaryFolder.h"
#include "game/app/Application.h"
#include "support/BotMatch.h"

// How well the bots play, over as many seeded matches as the argument says.
namespace Ovyn {
namespace {

constexpr int kBots = 7;
constexpr float kLongestMatch = 200;  // s

struct Game {
    TemporaryFolder folder;
    Application application{{.Output = Display::None, .DataFolder = folder.Path(), .Seed = 1}};
};

void BotsRace(benchmark::State& state) {
    Game game;
    std::vector<BotMatch::Run> runs;
    for (auto _ : state) {
        for (int seed = 1; seed <= state.range(0); ++seed) {
            BotMatch::Enter(GameMods::Racing, kBots, seed);
            std::ranges::copy(BotMatch::WatchRace(kLongestMatch), std::back_inserter(runs));
        }
    }
    for (const BotMatch::Run& run : runs) {
        state.counters["finished_percent"] += 100.0 * run.HasFinished / std::ssize(runs);
        state.counters["mean_kmh"] += run.MeanSpeed() / std::ssize(runs);
        state.counters["mean_race_s"] += run.Seconds / std::ssize(runs);
    }
    state.counters["longest_stop_s"] = std::ranges::max(runs, {}, &BotMatch::Run::LongestStop).LongestStop;
}
BENCHMARK(BotsRace)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);

void BotsKing(benchmark::State& state) {
    Game game;
    std::vector<BotMatch::Reigns> matches;
    for (auto _ : state) {
        for (int seed = 1; seed <= state.range(0); ++seed) {
            BotMatch::Enter(GameMods::King, kBots, seed);
            matches.push_back(BotMatch::WatchKing(kLongestMatch));
        }
    }
    state.counters["latest_first_king_s"] = std::ranges::max(matches, {}, &BotMatch::Reigns::FirstAfter).FirstAfter;
    state.counters["longest_reign_s"] = std::ranges::max(matches, {}, &BotMatch::Reigns::Longest).Longest;
    state.counters["fewest_handovers"] = std::ranges::min(matches, {}, &BotMatch::Reigns::Handovers).Handovers;
}
BENCHMARK(BotsKing)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Ovyn
