#pragma once

#include <filesystem>

#include "bake/frame/Recipe.h"
#include "bake/kit/Model.h"
#include "bake/kit/Picture.h"

namespace Ovyn::Bake {

/// The baking of one source file. All reading and writing goes through it, so that the next bake knows what the source
/// depends on and what it made. Jobs run side by side and never read each other's results.
class Job {
public:
    Job(std::filesystem::path content, std::filesystem::path output, std::string name);

    /// The source's path below `recipes/` or `svg/`, without extension: "Cars/Sedan".
    const std::string& Name() const { return name; }
    /// The last part of the name: "Sedan".
    std::string Stem() const;

    /// A file of the content folder.
    std::string Read(const std::string& path);
    /// `recipes/<path>.json`, laid over the recipe, or the list of them, that its key "use" names.
    Recipe LoadRecipe(const std::string& path) { return LoadRecipe(path, 0); }
    /// `svg/<path>.svg` as the bytes of a PNG.
    std::string LoadSvg(const std::string& path);
    Picture LoadPicture(const std::string& path) { return Picture::DecodePng(LoadSvg(path)); }

    /// A file of the baked tree: "sounds/Interface/Click.wav".
    void Write(const std::string& path, std::string_view bytes);
    void WriteJson(const std::string& path, const Json& json) { Write(path, json.dump(2) + "\n"); }

    // These take resource paths, without the kind's folder and extension.
    void WriteModel(const std::string& path, const Model& model) {
        Write("models/" + path + ".glb", EncodeGltf(model));
    }
    void WriteImage(const std::string& path, const Picture& image) {
        Write("images/" + path + ".png", image.EncodePng());
    }
    void WriteTemplate(const std::string& path, const Json& object) {
        WriteJson("templates/" + path + ".json", object);
    }

    /// The fingerprint of each file read, by its path.
    const std::map<std::string, std::string>& Inputs() const { return inputs; }
    const std::set<std::string>& Outputs() const { return outputs; }

private:
    Recipe LoadRecipe(const std::string& path, int depth);

    std::filesystem::path content;
    std::filesystem::path output;
    std::string name;
    std::map<std::string, std::string> inputs;
    std::set<std::string> outputs;
};

}  // namespace Ovyn::Bake
