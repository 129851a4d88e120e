/*
 * Turns expanded documents into scene objects in two passes. Builder first makes the objects and
 * components and notes which JSON holds each component's fields; then it reads those fields,
 * turning references written as text into object ids by way of Resolve and FindNearest. The second
 * pass must wait for the last object, so BuildScene shares one builder among all its roots.
 */
#include "engine/core/Assets.h"
#include "engine/core/Records.h"
#include "engine/core/Strings.h"
#include "engine/scene/Documents.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace Ovyn::Documents {
namespace {

/// "Wheel#2" is a second "Wheel".
std::string WithoutCount(const std::string& key) {
    return key.substr(0, key.find('#'));
}

// Tries one root in full before the next, so with atAnyDepth a match below an earlier root wins
// over a later root of that very name.
SceneObject* FindFromRoots(const Scene& scene, std::string_view path, bool atAnyDepth) {
    for (SceneObject* root : scene.Roots()) {
        if (path == root->Name) return root;
        SceneObject* found =
            path.starts_with(root->Name + "/") ? root->Find(path.substr(root->Name.size() + 1)) : nullptr;
        if (!found && atAnyDepth) found = root->FindBelow(path);
        if (found) return found;
    }
    return nullptr;
}

SceneObject* FindNearest(SceneObject& from, std::string_view path) {
    if (path.empty() || path == ".") return &from;
    if (path.starts_with('/')) return FindFromRoots(from.GetScene(), path.substr(1), false);
    if (path == ".." || path.starts_with("../")) {
        // For "../Door" three characters go and "Door" is sought from the parent, by the same
        // widening search. ".." leaves an empty path, which is the parent itself. From a root it
        // finds nothing.
        return from.Parent() ? FindNearest(*from.Parent(), path.substr(path == ".." ? 2 : 3)) : nullptr;
    }
    // Widens step by step: what lies below the start, the start itself, then the same for its
    // parent, and the whole scene last. An equal name further up therefore loses to a nearer one.
    for (SceneObject* scope = &from; scope; scope = scope->Parent()) {
        if (SceneObject* found = scope->FindBelow(path)) return found;
        if (scope->Name == path) return scope;
    }
    return FindFromRoots(from.GetScene(), path, true);
}

bool IsOfType(const Component& component, std::string_view typeName) {
    for (const TypeInfo* type = component.DescribedType(); type; type = type->Base) {
        if (type->Name == typeName) return true;
    }
    return false;
}

/// "Path", or "Path:Type" and "Path:Type#2" to choose among the object's components.
ObjectId Resolve(SceneObject& from, const std::string& reference, std::string_view typeName) {
    const std::vector<std::string> pieces = Split(reference, ":");
    const SceneObject* object = FindNearest(from, pieces[0]);
    if (!object) throw JsonError(fmt::format("there is no object \"{}\"", pieces[0]));
    if (typeName == "SceneObject" || (typeName == "Object" && pieces.size() == 1)) return object->Id();

    const std::vector<std::string> choice = Split(pieces.size() > 1 ? pieces[1] : std::string(typeName), "#");
    // With "#2" the first fitting component brings this to 1 and the second to 0, which is the
    // match. "#0", or a count that is no number, starts at 0, drops below it and never matches, so
    // the reference is refused.
    int remaining = choice.size() > 1 ? ParseInt(choice[1]).value_or(0) : 1;
    for (const auto& component : object->Components()) {
        // Both the type written and the type of the field must fit; a field of type Object takes
        // whichever type was written.
        const bool fits = IsOfType(*component, choice[0]) && (typeName == "Object" || IsOfType(*component, typeName));
        if (fits && --remaining == 0) return component->Id();
    }
    throw JsonError(fmt::format("{} has no {}", object->Path(), choice[0]));
}

/// Makes all objects and components first and reads the fields after, so that references can point anywhere.
class Builder {
public:
    void Build(SceneObject& object, const Json& document) {
        for (const auto& [key, value] : document.Entries()) {
            // A null leaves the key out, so no component is made for it.
            if (key == "children" || value.IsNull()) continue;
            AtKey(object.Path(), [&] { AtKey(key, [&] { Apply(object, key, value); }); });
        }
        for (const auto& [name, child] : document["children"].Entries()) {
            if (!child.IsNull()) Build(SceneObject::Create(WithoutCount(name), &object), child);
        }
    }

    void ReadFields() const {
        for (const auto& [component, fields] : components) {
            const auto resolve = [&](const std::string& path, std::string_view typeName) {
                return Resolve(component->Node(), path, typeName);
            };
            AtKey(component->LogName(), [&] {
                ReadValue(*component->DescribedType(), dynamic_cast<void*>(component), *fields, {true, resolve});
            });
        }
    }

private:
    void Apply(SceneObject& object, const std::string& key, const Json& value) {
        if (key == "active") return object.SetActive(value.AsBool());
        if (key == "position") return object.SetLocalPosition(ReadContent<Vec3>(value));
        if (key == "rotation") return object.SetLocalRotation(ReadContent<Quat>(value));
        if (key == "scale") return object.SetLocalScale(ReadContent<Vec3>(value));
        if (key == "tag") {
            object.Tag = value.AsString();
        } else if (key == "layer") {
            object.Layer = ReadLayer(value);
        } else if (const TypeInfo* type = FindType(WithoutCount(key))) {
            // The key is the type, and a count such as "#2" lets one object carry a second of it.
            components.emplace_back(&object.Add(*type), &value);
        } else {
            throw JsonError("unknown type or key");
        }
    }

    // The JSON is borrowed from the document given to Build, which must stay alive and unchanged
    // until ReadFields is done.
    std::vector<std::pair<Component*, const Json*>> components;
};

}  // namespace

SceneObject& BuildObject(Scene& scene, const std::string& name, const Json& document) {
    const Json expanded = Expand(document);
    SceneObject& root = SceneObject::CreateIn(scene, name);
    Builder builder;
    builder.Build(root, expanded);
    builder.ReadFields();
    return root;
}

void BuildScene(Scene& scene) {
    const auto file = Assets::FindFile("scenes", scene.Name(), ".json");
    if (!file) throw JsonError("there is no such scene");
    const Json document = Json::Load(*file);
    AtKey(file->string(), [&] {
        const Json expanded = Expand(document);
        // Checked after expansion, which has taken out use, with and params: a scene may use a
        // template, but one that brings a position, say, is refused.
        for (const auto& [key, value] : expanded.Entries()) {
            if (key != "children") throw JsonError(fmt::format("{}: a scene has only children", key));
        }
        Builder builder;
        for (const auto& [name, root] : expanded["children"].Entries()) {
            if (!root.IsNull()) builder.Build(SceneObject::CreateIn(scene, WithoutCount(name)), root);
        }
        builder.ReadFields();
    });
}

}  // namespace Ovyn::Documents
