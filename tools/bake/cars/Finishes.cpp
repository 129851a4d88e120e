/*
 * Reads the shared materials into finishes by name; smoothness is the one value without a default,
 * while the others fall back to white, no metal, no glow and no extras.
 */
#include "bake/cars/Finishes.h"

namespace Ovyn::Bake {

std::map<std::string, Finish> LoadFinishes(Job& job) {
    std::map<std::string, Finish> finishes;
    for (const auto& [name, entry] : job.LoadRecipe("Cars/Shared/Materials").Members()) {
        finishes[name] = {.colour = entry["colour"].Or("#FFFFFF").Colour(),
                          .metallic = entry["metallic"].Or(0).Number(),
                          .smoothness = entry["smoothness"].Number(),
                          .emission = Vec3(entry["glow"].Or(0).Number()),
                          .extras = entry["engine"] ? entry["engine"].Raw() : Json()};
    }
    return finishes;
}

}  // namespace Ovyn::Bake
