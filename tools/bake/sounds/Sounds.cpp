/*
 * Turns the recipe's two tables into WAV files for the job, one per sound and one per engine and
 * layer, such as sounds/truck-idle.wav for an engine at path truck and a layer named idle.
 */
#include "bake/sounds/Sounds.h"

#include <fmt/format.h>

#include "bake/sounds/EngineSound.h"
#include "bake/sounds/SoundRecipe.h"

namespace Ovyn::Bake {

void BakeSounds(const Recipe& recipe, Job& job) {
    for (const auto& [path, sound] : recipe["sounds"].Members()) {
        job.Write(fmt::format("sounds/{}.wav", path), EncodeWav(Synthesize(SoundRecipe::Read(sound))));
    }
    for (const auto& [path, engine] : recipe["engines"].Members()) {
        for (const EngineLayer& layer : kEngineLayers) {
            const Wave loop = Synthesize(EngineRecipe::Read(engine), layer);
            job.Write(fmt::format("sounds/{}-{}.wav", path, layer.name), EncodeWav(loop));
        }
    }
}

}  // namespace Ovyn::Bake
