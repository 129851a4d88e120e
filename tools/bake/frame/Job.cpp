/*
 * Gives a generator its access to files and notes what was read, with fingerprints, and what was
 * written. The baker keeps both lists as a receipt, so a file read without going through `Read`
 * could change unnoticed. Recipes are loaded together with those they use, and each of these
 * counts as an input too.
 */
#include "bake/frame/Job.h"

#include "bake/frame/Files.h"

namespace Ovyn::Bake {
namespace {

constexpr int kDeepestUse = 8;

/// Paths come from recipes, and must not lead out of their folder.
std::filesystem::path Below(const std::filesystem::path& folder, const std::string& path) {
    // Normalising first lets `a/../b` pass as `b`, while `a/../../b` becomes `../b` and is
    // refused.
    const auto relative = std::filesystem::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw std::runtime_error("the path " + path + " leaves its folder");
    }
    return folder / relative;
}

}  // namespace

Job::Job(std::filesystem::path content, std::filesystem::path output, std::string name)
    : content(std::move(content)), output(std::move(output)), name(std::move(name)) {}

std::string Job::Stem() const {
    return std::filesystem::path(name).filename();
}

std::string Job::Read(const std::string& path) {
    std::optional<std::string> bytes = ReadFile(Below(content, path));
    if (!bytes) throw std::runtime_error("cannot read " + path);
    inputs[path] = Fingerprint(*bytes);
    return std::move(*bytes);
}

Recipe Job::LoadRecipe(const std::string& path, int depth) {
    const std::string file = "recipes/" + path + ".json";
    const Recipe own = Recipe::Parse(file, Read(file));
    const Recipe use = own["use"];
    Recipe inherited = Recipe::Parse(file, "{}");
    for (const Recipe& base : use.IsText() ? std::vector{use} : use.Items()) {
        // The source's own recipe has depth 0, so a chain may hold eight uses; the ninth fails,
        // which a circle is bound to reach.
        if (depth == kDeepestUse) base.Fail("recipes use each other in a circle");
        if (!std::filesystem::exists(content / "recipes" / (base.Text() + ".json"))) base.Fail("names no recipe");
        // Later entries of the list lie over earlier ones, and the file's own keys go over them
        // all.
        inherited = LoadRecipe(base.Text(), depth + 1).Over(inherited);
    }
    return use ? own.Over(inherited) : own;
}

std::string Job::LoadSvg(const std::string& path) {
    const std::string file = "svg/" + path + ".svg";
    // Called for its checks and the recorded fingerprint; the rasterizer is given the path, not
    // these bytes.
    Read(file);
    return RasterizeSvg(content / file);
}

void Job::Write(const std::string& path, std::string_view bytes) {
    WriteFile(Below(output, path), bytes);
    outputs.insert(path);
}

}  // namespace Ovyn::Bake
