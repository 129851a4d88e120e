#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"

namespace Ovyn {

/// Types name each other lazily, so that they may refer to one another in circles.
using TypeGetter = const TypeInfo& (*)();

/// The description of any type that a member can have. Defined in TypeOf.h.
template <class T>
const TypeInfo& TypeOf();

/// A note for editing tools on a type or a member, such as {"Range", [0, 1]}. The game never reads it.
struct EditorMark {
    std::string Name;
    Json Arguments;
};

struct MemberInfo {
    using Visitor = std::function<void(void* value)>;

    std::string_view Name;
    TypeGetter Type = nullptr;
    /// Whether the member is loaded, saved and copied. The others are only for looking into a running game.
    bool IsStored = false;
    std::ptrdiff_t Offset = 0;
    void* StaticAddress = nullptr;
    bool IsStatic = false;
    /// For a property: shows the visitor the value and, when `write` is set, stores what the visitor left.
    std::function<void(void* owner, bool write, const Visitor&)> Property;
    std::vector<EditorMark> Marks;

    void Visit(void* owner, bool write, const Visitor& visitor) const;
};

struct MethodInfo {
    /// Reads the argument at an index into a value of the given type.
    using Arguments = std::function<void(std::size_t index, const TypeInfo& type, void* value)>;

    std::string_view Name;
    std::size_t Arity = 0;
    bool IsStatic = false;
    std::function<void(void* owner, const Arguments&)> Invoke;
    std::vector<EditorMark> Marks;
};

/// What the engine knows of a type: enough to load, save and copy it, and to walk through it by name.
struct TypeInfo {
    enum class Kind {
        Value,      ///< converts itself from and to JSON
        Record,     ///< described members
        List,       ///< std::vector, std::array
        Pointer,    ///< std::shared_ptr, std::optional
        Reference,  ///< Ref
    };

    Kind Shape = Kind::Value;
    std::string_view Name;

    // Values, and records that can also be written in a shorter form.
    void (*FromJson)(void* value, const Json&) = nullptr;
    Json (*ToJson)(const void* value) = nullptr;
    void (*Assign)(void* to, const void* from) = nullptr;

    // Records.
    const TypeInfo* Base = nullptr;
    void* (*ToBase)(void* record) = nullptr;
    std::vector<MemberInfo> Members;
    std::vector<MethodInfo> Methods;
    std::vector<EditorMark> Marks;
    void (*AfterRead)(void* record) = nullptr;

    // Lists, pointers and references.
    TypeGetter Element = nullptr;
    std::size_t (*Count)(const void* container) = nullptr;
    void (*Resize)(void* container, std::size_t count) = nullptr;
    void* (*At)(void* container, std::size_t index) = nullptr;

    // Assets, and pointers to them.
    std::string_view Folder, Extension;
    std::shared_ptr<Asset> (*LoadPath)(const std::string& path) = nullptr;
    std::shared_ptr<Asset> (*LoadFile)(const std::filesystem::path& file) = nullptr;
    void (*SetAsset)(void* pointer, std::shared_ptr<Asset> asset) = nullptr;
    const Asset* (*GetAsset)(const void* pointer) = nullptr;

    // Components.
    Object* (*CreateObject)() = nullptr;
    unsigned Hooks = 0;

    ~TypeInfo();
    MemberInfo& AddMember(std::string_view name, TypeGetter type, bool isStored, std::ptrdiff_t offset, void* address);
    MethodInfo& AddMethod(std::string_view name, std::size_t arity, bool isStatic, decltype(MethodInfo::Invoke) invoke);

    bool DerivesFrom(const TypeInfo& other) const;
    /// Looks through the bases too, and moves `record` (which may be none) to the base that has the member.
    const MemberInfo* FindMember(std::string_view name, void*& record) const;
    const MethodInfo* FindMethod(std::string_view name, std::size_t arity, void*& record) const;
};

/// Lets content and the pilot find a type by its name without namespaces.
void RegisterType(const TypeInfo& type);
const TypeInfo* FindType(std::string_view name);

}  // namespace Ovyn
