/*
 * Synthesizes sounds and engine loops, most of them from the game's own recipes, and measures the
 * samples: peak, seam and strength at one frequency. Loops must run on from their end into their
 * start, while other sounds must have faded out by their last sample.
 */
#include "bake/sounds/EngineSound.h"
#include "bake/sounds/SoundRecipe.h"

#include "bake/frame/Files.h"
#include "support/Needed.h"

namespace Ovyn::Bake {
namespace {

Recipe SoundsOfTheGame(const std::string& name) {
    return Recipe::Parse(name, Needed(ReadFile(OVYN_CONTENT_FOLDER "/recipes/sounds/" + name + ".json")));
}

float Peak(const Wave& wave) {
    // With a projection, max returns the sample itself and not its size, so the sign has to be
    // dropped again.
    return std::abs(std::ranges::max(wave.Samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The step from the last sample to the first, against the largest step within the sound.
float SeamJump(const Wave& wave) {
    // The wave must vary, since its largest step is the divisor. A result below 1 means that the
    // seam is no rougher than the sound itself.
    float largest = 0;
    for (size_t i = 1; i < wave.Samples.size(); ++i)
        largest = std::max(largest, std::abs(wave.Samples[i] - wave.Samples[i - 1]));
    return std::abs(wave.Samples.front() - wave.Samples.back()) / largest;
}

/// How much of the sound lies at one frequency.
float LevelAt(const Wave& wave, float hertz) {
    // This is one term of a Fourier transform; a sine of amplitude 1 at exactly this frequency
    // gives 0.5.
    glm::dvec2 sum{0};
    for (size_t i = 0; i < wave.Samples.size(); ++i) {
        const double angle = double{kTurn} * hertz * static_cast<double>(i) / wave.SampleRate;
        sum += glm::dvec2(std::cos(angle), std::sin(angle)) * double{wave.Samples[i]};
    }
    return static_cast<float>(glm::length(sum)) / static_cast<float>(wave.Samples.size());
}

TEST(Sounds, NoneClipsLoopsHaveNoSeamAndTheOthersEndInSilence) {
    for (const char* file : {"Engines", "Vehicle", "Interface"}) {
        for (const auto& [path, recipe] : SoundsOfTheGame(file)["sounds"].Members()) {
            const SoundRecipe sound = SoundRecipe::Read(recipe);
            const Wave wave = Synthesize(sound);
            EXPECT_THAT(Peak(wave), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.95f))) << path;
            // One limit serves both kinds: a sound that does not loop must end below 0.001.
            EXPECT_LT(sound.loop ? SeamJump(wave) : std::abs(wave.Samples.back()) * 1000, 1) << path;
        }
    }
}

TEST(Sounds, AToneThatDoesNotFitItsLoopIsTunedUntilItDoes) {
    // Half a second holds 50.25 turns at 100.5 hertz; tuned to 50 whole turns, the tone becomes
    // 100 hertz.
    const Recipe recipe =
        Recipe::Parse("Hum", R"({"seconds": 0.5, "loop": true, "layers": [{"wave": "Sine", "hertz": 100.5}]})");
    const Wave wave = Synthesize(SoundRecipe::Read(recipe));
    EXPECT_LT(SeamJump(wave), 1.01f);
    EXPECT_NEAR(LevelAt(wave, 100), Peak(wave) / 2, 0.01f);
}

TEST(Sounds, EngineLoopsAreSeamlessAndRiseInPitchWithTheRevs) {
    for (const auto& [path, recipe] : SoundsOfTheGame("Engines")["engines"].Members()) {
        const EngineRecipe engine = EngineRecipe::Read(recipe);
        // A firing cycle takes two turns of the engine, so rpm / 120 is cycles per second. At 900
        // rpm, four firings give 30 hertz.
        const float idleFiringHertz = engine.idleRpm / 120 * static_cast<float>(engine.firing.size());
        for (const EngineLayer& layer : kEngineLayers) {
            SCOPED_TRACE(fmt::format("{}-{}", path, layer.name));
            const Wave wave = Synthesize(engine, layer);
            EXPECT_LT(Peak(wave), 0.95f);
            EXPECT_LT(SeamJump(wave), 1);
            const float ownLevel = LevelAt(wave, idleFiringHertz * layer.timesIdle);
            EXPECT_GT(ownLevel, 0.02f);
            // The layer must be stronger at its own pitch than one idle pitch lower, so a layer
            // that failed to rise is caught.
            EXPECT_GT(ownLevel, LevelAt(wave, idleFiringHertz * (layer.timesIdle - 1)));
        }
    }
}

}  // namespace
}  // namespace Ovyn::Bake
