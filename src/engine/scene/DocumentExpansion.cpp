/*
 * Replaces the templates that a document uses with their content and fills in parameters, which
 * leaves one plain tree. For each object the used templates are merged in order, then the object's
 * own keys over them. A template sees its own parameters alone, bound from the values under "with"
 * and its defaults. Loaded documents stay in a cache that all calls share.
 */
#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Records.h"
#include "engine/core/Strings.h"
#include "engine/scene/Documents.h"

namespace Ovyn::Documents {
namespace {

// Counts uses inside uses, not children inside children: a chain of 32 templates expands, and a
// 33rd is taken for a loop.
constexpr int kDeepestUse = 32;

std::vector<Source> sources;
// A map leaves its elements in place as others are added. ExpandUses relies on that, as it holds a
// pointer to one document while nested uses load more; ClearCache must not run in between.
std::map<std::string, Json> cache;

const Json* FindDocument(const std::string& path) {
    if (const auto cached = cache.find(path); cached != cache.end()) return &cached->second;
    if (const auto file = Assets::FindFile("templates", path, ".json")) return &(cache[path] = Json::Load(*file));
    for (const Source source : sources) {
        if (std::optional<Json> document = source(path)) return &(cache[path] = std::move(*document));
    }
    return nullptr;
}

Json Filled(Json json, const Json& parameters) {
    Assets::FillNames(json, parameters);
    return json;
}

/// The document's parameters: the given values, else its defaults, which may name the parameters before them.
Json BindParameters(const Json& document, const Json& given) {
    Json bound = Json::Map();
    for (const auto& [name, fallback] : document["params"].Entries()) {
        bound.Set(name, given.Has(name) ? given[name] : Filled(fallback, bound));
    }
    return bound;
}

Json ExpandObject(const Json& object, const Json& parameters, int depth);

Json ExpandUses(const Json& object, const Json& parameters, int depth) {
    if (depth > kDeepestUse) throw JsonError("the template uses itself");
    const Json uses = Filled(object["use"], parameters);
    const Json given = Filled(object["with"], parameters);
    // Each template strikes out the names it takes. If one takes size and another color, giving
    // both leaves nothing, while a misspelt name is left over and refused.
    Json unknown = given;
    Json merged = Json::Map();
    for (const Json& path : uses.IsString() ? Json::Array{uses} : uses.Items()) {
        AtKey(path.AsString(), [&] {
            const Json* used = FindDocument(path.AsString());
            if (!used) throw JsonError("there is no such template or model");
            const Json bound = BindParameters(*used, given);
            for (const auto& [name, value] : bound.Entries()) unknown.Erase(name);
            merged.Merge(ExpandObject(*used, bound, depth + 1));
        });
    }
    if (unknown.Size() > 0) throw JsonError(fmt::format("with: {}: no such parameter", unknown.Entries()[0].first));
    return merged;
}

void MergeChild(Json& object, const std::string& path, Json child) {
    Json* place = &object;
    // "Body/Wheel" leads to children, Body, children, Wheel, so one key can change a part deep
    // inside a used template.
    for (const std::string& name : Split(path, "/")) place = &place->At("children").At(name);
    if (place->IsNull()) {
        *place = std::move(child);
    } else {
        place->Merge(child);
    }
}

Json ExpandObject(const Json& object, const Json& parameters, int depth) {
    if (!object.IsObject()) {
        // A parameter can stand for a whole object, or for none.
        const Json value = Filled(object, parameters);
        if (!value.IsNull() && !value.IsObject()) throw JsonError("expected an object");
        // The names in the value are filled by now, so it is expanded without parameters.
        return value.IsNull() ? value : ExpandObject(value, {}, depth);
    }
    Json result = ExpandUses(object, parameters, depth);
    for (const auto& [key, value] : object.Entries()) {
        if (key == "children") {
            // A string stands for a parameter that holds all the children; the filled value must
            // outlive the loop over its entries.
            const Json given = value.IsString() ? Filled(value, parameters) : Json();
            for (const auto& [path, child] : (value.IsString() ? given : value).Entries()) {
                AtKey(path, [&] { MergeChild(result, path, ExpandObject(child, parameters, depth)); });
            }
        } else if (key != "use" && key != "with" && key != "params") {
            AtKey(key, [&] { result.At(key).Merge(Filled(value, parameters)); });
        }
    }
    return result;
}

}  // namespace

void AddSource(Source source) {
    // Sources are asked in the order they were added, after the template files; adding one again
    // keeps its first place.
    if (std::ranges::find(sources, source) == sources.end()) sources.push_back(source);
}

bool Exists(const std::string& path) {
    return FindDocument(path) != nullptr;
}

Json Expand(const Json& document) {
    return ExpandObject(document, BindParameters(document, {}), 0);
}

void ClearCache() {
    cache.clear();
}

}  // namespace Ovyn::Documents
