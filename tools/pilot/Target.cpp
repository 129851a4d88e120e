/*
 * Turns a text such as `Door.Panels[2].Width` into a root and steps and follows them to a live
 * value. Target::Walk picks the starting point; Walker then shortens the path step by step until
 * it is empty and hands the visitor the type and address it reached. Reading, writing, calling and
 * finding an object differ in the visitor they pass. A walk that meets something absent ends
 * without calling it, and the caller decides what that means.
 */
#include "pilot/Target.h"

#include "engine/core/Records.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "pilot/Script.h"

namespace Ovyn {
namespace {

using Kind = TypeInfo::Kind;
using Path = std::span<const Target::Step>;

/// Follows the steps of a target through described values.
class Walker {
public:
    Walker(bool write, const Target::Visitor& visit) : write(write), visit(visit) {}

    // The end of the path is tested first, so the helpers can read path[0] unchecked, and a
    // reference or pointer that ends the path is shown itself, not what it leads to.
    void FromValue(const TypeInfo& type, void* value, Path path) const {
        if (path.empty()) return visit(type, value);
        switch (type.Shape) {
            case Kind::Reference: return FromObject(static_cast<ObjectId*>(value)->Find(), path);
            case Kind::Record: return FromRecord(type, value, path);
            case Kind::List: return FromList(type, value, path);
            // The rest of the path runs through a converted Json, so what lies inside can be read
            // but not set.
            case Kind::Value: return FromJsonValue(type.ToJson(value), path);
            case Kind::Pointer:
                // Following a pointer uses up no step, and an empty one ends the walk quietly.
                if (type.Count(value) > 0) FromValue(type.Element(), type.At(value, 0), path);
        }
    }

    // Looks for the name on the object itself, then on the scene object that carries it, then
    // among that one's components. A null object ends the walk without an error.
    void FromObject(Object* object, Path path) const {
        if (!object) return;
        if (path.empty()) return Show(Ref<Object>(object));
        if (!object->DescribedType()) throw ScriptFailure("the object has no description");
        if (TryMember(*object, path)) return;

        SceneObject* node = NodeOf(object);
        if (node && (TryMember(*node, path) || TryComponents(*node, path))) return;
        throw ScriptFailure(fmt::format("{} has no member {}", object->LogName(), NameOf(path[0])));
    }

    /// `record` may be none where the member is static.
    void FromRecord(const TypeInfo& type, void* record, Path path) const {
        const MemberInfo* member = type.FindMember(NameOf(path[0]), record);
        if (!member) throw ScriptFailure(fmt::format("{} has no member {}", type.Name, NameOf(path[0])));
        // The write flag is passed on for the last step alone: in `A.B.C` it is false for A and B
        // and true for C.
        member->Visit(record, write && path.size() == 1,
                      [&](void* value) { FromValue(member->Type(), value, path.subspan(1)); });
    }

    static SceneObject* NodeOf(Object* object) {
        auto* component = dynamic_cast<Component*>(object);
        return component ? &component->Node() : dynamic_cast<SceneObject*>(object);
    }

    static const std::string& NameOf(const Target::Step& step) {
        if (!std::holds_alternative<std::string>(step)) throw ScriptFailure("only a list takes an index");
        return std::get<std::string>(step);
    }

private:
    // The visitor gets the address of a parameter, which lasts for the call. A value set there
    // would be lost, so a write is refused.
    template <class T>
    void Show(T value) const {
        if (write) throw ScriptFailure("this cannot be set");
        visit(TypeOf<T>(), &value);
    }

    // False means that the name is unknown here; true means that it was followed, even if the walk
    // then met something absent.
    bool TryMember(Object& object, Path path) const {
        void* none = nullptr;
        if (!object.DescribedType()->FindMember(NameOf(path[0]), none)) return false;
        FromRecord(*object.DescribedType(), dynamic_cast<void*>(&object), path);
        return true;
    }

    /// A component of the object by its type's name, or a member of one. `Text` is also looked for below the object.
    bool TryComponents(SceneObject& node, Path path) const {
        const std::string& name = NameOf(path[0]);
        const TypeInfo* named = FindType(name);
        // Both tests run on one component before the next, so a member called `Label` on the first
        // wins over a later component of type Label. A match by type uses up the step; a match by
        // member leaves it for FromRecord.
        for (Component* component : name == "Text" ? node.GetAllInChildren<Component>() : node.GetAll<Component>()) {
            if (named && component->DescribedType()->DerivesFrom(*named)) {
                FromObject(component, path.subspan(1));
                return true;
            }
            if (TryMember(*component, path)) return true;
        }
        return false;
    }

    void FromList(const TypeInfo& type, void* list, Path path) const {
        if (const int* index = std::get_if<int>(&path[0])) {
            // In a list of three, [3] ends the walk unvisited. Negative indices need no test, as
            // ParseSteps refuses them.
            if (*index < type.Count(list)) FromValue(type.Element(), type.At(list, *index), path.subspan(1));
        } else if (NameOf(path[0]) == "Count" && path.size() == 1) {
            Show(static_cast<int>(type.Count(list)));
        } else {
            throw ScriptFailure("a list has indices and Count");
        }
    }

    void FromJsonValue(Json json, Path path) const {
        for (const Target::Step& step : path) json = std::visit([&](const auto& key) { return json[key]; }, step);
        Show(json);
    }

    bool write;
    const Target::Visitor& visit;
};

std::vector<Target::Step> ParseSteps(std::string_view text) {
    std::vector<Target::Step> steps;
    while (!text.empty()) {
        // The search starts at 1 to pass over the step's own delimiter: `.Items[2].Name` is cut
        // into `.Items`, `[2]` and `.Name`.
        const std::string_view step = text.substr(0, text.find_first_of(".[", 1));
        const int index = step.ends_with(']') ? ParseInt(step.substr(1, step.size() - 2)).value_or(-1) : -1;
        if (step.starts_with('.')) {
            steps.emplace_back(std::string(step.substr(1)));
        } else if (index >= 0) {
            steps.emplace_back(index);
        } else {
            throw ScriptFailure(fmt::format("{} is neither a member nor an index", step));
        }
        text.remove_prefix(step.size());
    }
    return steps;
}

// Matches alone count the index down: with 1, the first match lowers it to 0 and the second is
// returned. Null if there are too few.
Component* NthActive(const TypeInfo& type, int index) {
    for (const SceneObject* object : Scenes::Objects()) {
        for (const auto& component : object->Components()) {
            if (component->DescribedType()->DerivesFrom(type) && index-- == 0) return component.get();
        }
    }
    return nullptr;
}

/// An active object where there is one, so that `Visible` can also be asked of an inactive one.
SceneObject* ObjectAt(const std::string& path) {
    if (SceneObject* active = SceneObject::FindActive(path)) return active;
    for (SceneObject* object : Scenes::Objects(Inactive::Include)) {
        if (!path.ends_with(object->Name)) continue;
        // A leading slash asks for the full path. Otherwise whole names must match at the end:
        // `Panel/Ok` fits `/Menu/Panel/Ok` but not `/Menu/SidePanel/Ok`.
        if (path.starts_with('/') ? object->Path() == path : object->Path().ends_with("/" + path)) return object;
    }
    return nullptr;
}

}  // namespace

Target::Target(std::string_view source) : text(source) {
    size_t rootLength = 0;
    if (source.starts_with('"')) {
        // The last quote ends the path, so dots and brackets inside it are not taken for steps.
        rootLength = source.rfind('"') + 1;
        scenePath = Json::Parse(source.substr(0, rootLength)).AsString();
    } else {
        rootLength = std::min(source.find_first_of(".["), source.size());
        rootType = FindType(source.substr(0, rootLength));
        if (!rootType) throw ScriptFailure(fmt::format("there is no class {}", source.substr(0, rootLength)));
    }
    steps = ParseSteps(source.substr(rootLength));
}

void Target::Walk(Path path, bool write, const Visitor& visit) const {
    const Walker walker(write, visit);
    if (!rootType) return walker.FromObject(ObjectAt(scenePath), path);
    if (path.empty()) return walker.FromObject(NthActive(*rootType, 0), path);
    if (const int* index = std::get_if<int>(&path[0])) {
        return walker.FromObject(NthActive(*rootType, *index), path.subspan(1));
    }
    void* none = nullptr;
    const MemberInfo* member = rootType->FindMember(Walker::NameOf(path[0]), none);
    // A static member needs no instance, and for a class that is no component an unknown name
    // fails in FromRecord. An unknown name on a component class goes on to its first instance,
    // where FromObject also searches the scene object and its other components.
    if (member ? member->IsStatic : !rootType->DerivesFrom(TypeOf<Component>())) {
        return walker.FromRecord(*rootType, nullptr, path);
    }
    walker.FromObject(NthActive(*rootType, 0), path);
}

Json Target::Read() const {
    Json json;
    Walk(steps, false, [&](const TypeInfo& type, void* value) { json = WriteValue(type, value); });
    return json;
}

void Target::Write(const Json& json) const {
    // Walk returns normally when something is missing, so this flag tells whether a value was set.
    bool found = false;
    Walk(steps, true, [&](const TypeInfo& type, void* value) {
        ReadValue(type, value, json, {.IsContent = true});
        found = true;
    });
    if (!found) throw ScriptFailure(fmt::format("{} is not there", text));
}

void Target::Call(const std::vector<Json>& arguments) const {
    if (steps.empty()) throw ScriptFailure("no method is named");
    const auto readArgument = [&](size_t index, const TypeInfo& type, void* value) {
        // Finds the object for a path given as an argument by walking a second target: `Menu/Ok`
        // with type Button becomes `"Menu/Ok".Button`. Dump adds the quotes that the constructor
        // looks for.
        const auto resolve = [](const std::string& path, std::string_view typeName) {
            const std::string component = typeName == "SceneObject" ? "" : fmt::format(".{}", typeName);
            ObjectId id;
            const Target target(Json(path).Dump() + component);
            target.Walk(target.steps, false,
                        [&](const TypeInfo&, void* found) { id = *static_cast<ObjectId*>(found); });
            return id;
        };
        ReadValue(type, value, arguments[index], {true, resolve});
    };
    bool called = false;
    const auto callOn = [&](const TypeInfo& type, void* record) {
        const MethodInfo* method = type.FindMethod(Walker::NameOf(steps.back()), arguments.size(), record);
        called = method && (record || method->IsStatic);
        if (called) method->Invoke(record, readArgument);
    };

    // `Door.Open` is first tried as a static method. Failing that, the walk below gets an empty
    // path and leads to the first active Door.
    if (rootType && steps.size() == 1) callOn(*rootType, nullptr);
    if (called) return;
    // Not a write, even if the method changes the object, because Show would then refuse to hand
    // the object over.
    Walk(Path(steps).first(steps.size() - 1), false, [&](const TypeInfo& type, void* value) {
        if (type.Shape == Kind::Reference) {
            Object* object = static_cast<ObjectId*>(value)->Find();
            if (object && object->DescribedType()) callOn(*object->DescribedType(), dynamic_cast<void*>(object));
        } else if (type.Shape == Kind::Pointer && type.Count(value) > 0) {
            callOn(type.Element(), type.At(value, 0));
        } else {
            callOn(type, value);
        }
    });
    if (!called)
        throw ScriptFailure(fmt::format("{} is not there, or does not take {} arguments", text, arguments.size()));
}

SceneObject* Target::FindObject() const {
    SceneObject* found = nullptr;
    Walk(steps, false, [&](const TypeInfo& type, void* value) {
        if (type.Shape != Kind::Reference) throw ScriptFailure(fmt::format("{} is not an object", text));
        found = Walker::NodeOf(static_cast<ObjectId*>(value)->Find());
    });
    return found;
}

}  // namespace Ovyn
