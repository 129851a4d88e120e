/*
 * Finds, loads and shares assets by type and resource path. LoadAs answers from a cache or has the
 * type's own loader read the asset, turning exceptions into log entries. Files are looked up
 * through an ordered list of roots, where the first match wins. JSON content has its "$names"
 * replaced before records are read from it, and the theme that supplies them goes through the same
 * file search.
 */
#include "engine/core/Assets.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Records.h"
#include "engine/core/Strings.h"

namespace Ovyn {
namespace {

namespace fs = std::filesystem;

// The type is part of the key, so one path can be loaded as two kinds of asset.
std::map<std::pair<const TypeInfo*, std::string>, std::shared_ptr<Asset>> loaded;
std::vector<std::shared_ptr<Asset>> kept;

/// Programs lie in build/<preset>/bin, and tests in build/<preset>/tests.
fs::path BuildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// Refuses empty steps as well as dots: a leading slash would make the path absolute, and joining
// it to a root would discard the root. The explicit length 2 keeps the NUL in the set of refused
// characters.
bool StaysInside(std::string_view path) {
    const auto isPlain = [](const std::string& step) { return !step.empty() && step != "." && step != ".."; };
    return path.find_first_of(std::string_view("\\\0", 2)) == path.npos &&
           std::ranges::all_of(Split(path, "/"), isPlain);
}

// Read once, at first use, so roots that are replaced later do not change it. Without a theme file
// it stays empty.
const Json& Theme() {
    static const Json theme = [] {
        const auto file = Assets::FindFile("", "theme", ".json");
        return file ? Json::Load(*file) : Json();
    }();
    return theme;
}

// A parameter hides a theme entry of the same name and is returned as it stands. A theme value may
// itself contain names, which are looked up in the theme alone.
Json ValueOfName(const std::string& name, const Json& parameters) {
    if (parameters.Has(name)) return parameters[name];
    if (!Theme().Has(name)) throw JsonError(fmt::format("${} is neither a parameter nor in the theme", name));
    Json value = Theme()[name];
    Assets::FillNames(value, {});
    return value;
}

std::shared_ptr<Asset> ReadAsset(const TypeInfo& type, const std::string& path) {
    if (type.LoadPath) return type.LoadPath(path);
    const auto file = Assets::FindFile(type.Folder, path, type.Extension);
    return file && type.LoadFile ? type.LoadFile(*file) : nullptr;
}

}  // namespace

void Detail::ReadCatalogue(const fs::path& file, const TypeInfo& type, void* record) {
    const Json json = Assets::LoadJson(file);
    AtKey(file.string(), [&] { Ovyn::ReadValue(type, record, json, {.IsContent = true}); });
}

namespace Assets {

fs::path ProjectFolder() {
    return BuildFolder().parent_path().parent_path();
}

std::vector<fs::path>& Roots() {
    static std::vector<fs::path> roots{ProjectFolder() / "content", BuildFolder() / "baked"};
    return roots;
}

std::optional<fs::path> FindFile(std::string_view folder, std::string_view path, std::string_view extension) {
    if (!StaysInside(path)) return std::nullopt;
    for (const fs::path& root : Roots()) {
        fs::path file = root / folder / fmt::format("{}{}", path, extension);
        // The error code turns an unreadable or missing place into a plain "no", and the search
        // goes on to the next root.
        if (std::error_code ignored; fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // The set sorts the paths and merges one that several roots contain.
    std::set<std::string> paths;
    for (const fs::path& root : Roots()) {
        std::error_code missing;
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder, missing)) {
            if (file.extension() == extension) paths.insert(file.lexically_relative(root / folder).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

Json LoadJson(const fs::path& file) {
    Json json = Json::Load(file);
    AtKey(file.string(), [&] { FillNames(json, {}); });
    return json;
}

void FillNames(Json& json, const Json& parameters) {
    if (json.IsArray()) {
        for (Json& item : json.Items()) FillNames(item, parameters);
    } else if (json.IsObject()) {
        for (auto& [key, member] : json.Entries()) AtKey(key, [&] { FillNames(member, parameters); });
    } else if (json.IsString() && json.AsString().starts_with('$')) {
        const std::string name = json.AsString().substr(1);
        // "$$x" becomes the text "$x", while "$x" becomes the value of x, which need not be text.
        json = name.starts_with('$') ? Json(name) : ValueOfName(name, parameters);
    }
}

std::shared_ptr<Asset> LoadAs(const TypeInfo& type, const std::string& path, bool required) {
    // Only successes are cached, so a path that failed is tried again on the next call.
    if (const auto found = loaded.find({&type, path}); found != loaded.end()) return found->second;
    try {
        if (std::shared_ptr<Asset> asset = ReadAsset(type, path)) {
            asset->ResourcePath = path;
            return loaded[{&type, path}] = std::move(asset);
        }
        if (required) Log::Error("[Assets] {} \"{}\" was not found.", type.Name, path);
    } catch (const std::exception& error) {
        // Logged even when the asset is not required: that flag silences only a missing one.
        Log::Error("[Assets] {} \"{}\" cannot be loaded: {}", type.Name, path, error.what());
    }
    return nullptr;
}

void Keep(std::shared_ptr<Asset> asset) {
    kept.push_back(std::move(asset));
}

void ReleaseUnused() {
    // An asset that goes may have been the last holder of others.
    while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

// Assets held elsewhere live on, but the next load of their path makes a new object.
void ReleaseAll() {
    kept.clear();
    loaded.clear();
}

}  // namespace Assets
}  // namespace Ovyn
