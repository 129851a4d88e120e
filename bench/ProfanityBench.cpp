#include <benchmark/benchmark.h>

#include "engine/core/Utf8.h"
#include "game/common/text/ProfanityFilter.h"

namespace Ovyn {
namespace {

constexpr int kMessageLength = 150;

/// Decides and masks, as sending does, a message of `start`, then `filler` over and over, then a letter.
void FilterMessage(benchmark::State& state, const char* start, const char* filler) {
    std::string message = start;
    while (Utf8::Length(message) < kMessageLength) message += filler;
    message = Utf8::Substring(message, 0, kMessageLength - 1) + "x";
    ProfanityFilter::ContainsProfanity(message);  // compiles the patterns
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProfanityFilter::ContainsProfanity(message));
        benchmark::DoNotOptimize(ProfanityFilter::ReplaceProfanity(message));
    }
}

BENCHMARK_CAPTURE(FilterMessage, English, "", "Who wants to race me around the airfield tonight? ");
BENCHMARK_CAPTURE(FilterMessage, Arabic, "", "من يبي يهجول معي على الطريق السريع الليلة؟ ");
// Symbols that are both letters and separators, with a place for a word to start at every other character.
BENCHMARK_CAPTURE(FilterMessage, OneLookAlike, "", "@ ");
BENCHMARK_CAPTURE(FilterMessage, MixedLookAlikes, "", "@ $ # ! ");
BENCHMARK_CAPTURE(FilterMessage, SpacedLookAlikes, "", "$ # @ . . . . . . . ");
BENCHMARK_CAPTURE(FilterMessage, StretchedWord, "mother", "!@#$");

}  // namespace
}  // namespace Ovyn
